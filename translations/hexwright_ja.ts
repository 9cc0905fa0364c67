<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BoardPlaces</name>
    <message>
        <source>corner %1</source>
        <translation>交差点 %1</translation>
    </message>
    <message>
        <source>unfair %1</source>
        <translation>不公平: %1</translation>
    </message>
</context>
<context>
    <name>ControlTips</name>
    <message>
        <source>The pieces at hand: the sets you own, and the tiles, chips and ports a build may draw from them.</source>
        <translation>手持ちのコンポーネント: 持っているセットと、そこから生成に使えるタイル・チップ・港。</translation>
    </message>
    <message>
        <source>Ready-made settings for common boards: choosing one sets the size, the land and sea, the ports and the pools.</source>
        <translation>よく使うボードの既成設定: 選ぶとサイズ、陸と海、港、プールが設定されます。</translation>
    </message>
    <message>
        <source>The board&apos;s shape and size: rectangles 9 to 19 hexes wide and hexagons of several sizes, as the sets at hand allow.</source>
        <translation>ボードの形と大きさ: 幅9〜19マスの長方形と数種類の六角形(手持ちのセットの範囲内)。</translation>
    </message>
    <message>
        <source>How the board&apos;s hexes split into land and sea: left for more sea, right for more land, within what the size and the pools allow.</source>
        <translation>マスを陸と海にどう分けるか: 左で海が増え、右で陸が増えます(サイズとプールの範囲内)。</translation>
    </message>
    <message>
        <source>How many ports go round the coast, from none to what the port pool holds.</source>
        <translation>海岸に置く港の数: 0から港プールにある数まで。</translation>
    </message>
    <message>
        <source>How the land is laid: Random Tiles scatters it, Dice Islands grows islands of rolled sizes, Terrain Generator raises it from a height map, Rivers splits it into islands.</source>
        <translation>陸の置き方: ランダムタイルはばらまき、ダイス島はダイスで決めた大きさの島を育て、地形生成は高さマップから作り、川は陸を島に分けます。</translation>
    </message>
    <message>
        <source>How a build is shown: Slow, Medium and Fast let you watch the world being laid, Instant shows it finished.</source>
        <translation>生成の見せ方: 遅い・普通・速いでは置かれていく様子が見え、即時は完成形を表示します。</translation>
    </message>
    <message>
        <source>How many islands Dice Islands starts with: 1 to 6.</source>
        <translation>ダイス島の最初の島の数: 1〜6。</translation>
    </message>
    <message>
        <source>The die rolled for the size of each first island: d2 to d20.</source>
        <translation>最初の島それぞれの大きさを決めるダイス: d2〜d20。</translation>
    </message>
    <message>
        <source>A second die added to each first island&apos;s size: none, or d2 to d20.</source>
        <translation>最初の島の大きさに足す2個目のダイス: なし、またはd2〜d20。</translation>
    </message>
    <message>
        <source>Hexes added to each first island&apos;s size: none, or 1 to 10.</source>
        <translation>最初の島の大きさに足すマス: なし、または1〜10。</translation>
    </message>
    <message>
        <source>The die rolled for the size of each later island: d2 to d8.</source>
        <translation>後の島それぞれの大きさを決めるダイス: d2〜d8。</translation>
    </message>
    <message>
        <source>Hexes added to each later island&apos;s size: none, or 1 to 5.</source>
        <translation>後の島の大きさに足すマス: なし、または1〜5。</translation>
    </message>
    <message>
        <source>How rough the Terrain Generator&apos;s height map is, 0 to 100: low gives one smooth mass of land, high many scattered hills.</source>
        <translation>地形生成の高さマップの起伏、0〜100: 低いとなめらかな一つの陸、高いと散らばった多くの丘。</translation>
    </message>
    <message>
        <source>How many islands Rivers splits the land into: 2 to 6.</source>
        <translation>川が陸を分ける島の数: 2〜6。</translation>
    </message>
    <message>
        <source>The fewest hexes an island of Rivers may have: 1 to 20.</source>
        <translation>川の島が持てる最小のマス数: 1〜20。</translation>
    </message>
    <message>
        <source>Where number chips may lie: anywhere, with no red 6 or 8 beside another, or with no equal or red numbers side by side.</source>
        <translation>数字チップを置ける場所: どこでも、赤い6と8を隣り合わせない、または同じ数字や赤い数字を隣り合わせない。</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (Ctrl+B).</source>
        <translation>この設定で新しいワールドを作ります (Ctrl+B)。</translation>
    </message>
    <message>
        <source>The world on the board as text: copy it to share the world, or paste a code and press Load Code.</source>
        <translation>ボード上のワールドのテキスト: コピーして共有するか、コードを貼り付けて「コード読込」を押します。</translation>
    </message>
    <message>
        <source>Shows the world whose code is in the box.</source>
        <translation>欄にあるコードのワールドを表示します。</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 1 or 2.</source>
        <translation>この版の基本セット: 1または2。</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 to 2.</source>
        <translation>この版の5-6人用拡張: 0〜2。</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 0 or 1.</source>
        <translation>この版の基本セット: 0または1。</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 or 1.</source>
        <translation>この版の5-6人用拡張: 0または1。</translation>
    </message>
    <message>
        <source>How many tiles of this terrain a build may use, from none to all the sets at hand hold.</source>
        <translation>生成に使えるこの地形のタイル数: 0から手持ちのセットの全部まで。</translation>
    </message>
    <message>
        <source>How many chips of this number a build may use, from none to all the sets at hand hold.</source>
        <translation>生成に使えるこの数字のチップ数: 0から手持ちのセットの全部まで。</translation>
    </message>
    <message>
        <source>How many ports of this kind a build may use, from none to all the sets at hand hold.</source>
        <translation>生成に使えるこの種類の港の数: 0から手持ちのセットの全部まで。</translation>
    </message>
</context>
<context>
    <name>CriterionWords</name>
    <message>
        <source>6 and 8 never neighbours</source>
        <translation>6と8を隣り合わせない</translation>
    </message>
    <message>
        <source>6 and 8 neighbours %1 (none)</source>
        <translation>隣り合う6と8 %1 (なし)</translation>
    </message>
    <message>
        <source>Equal numbers never neighbours</source>
        <translation>同じ数字を隣り合わせない</translation>
    </message>
    <message>
        <source>equal neighbours %1 (none)</source>
        <translation>隣り合う同じ数字 %1 (なし)</translation>
    </message>
    <message>
        <source>2 and 12 never neighbours</source>
        <translation>2と12を隣り合わせない</translation>
    </message>
    <message>
        <source>2 and 12 neighbours %1 (none)</source>
        <translation>隣り合う2と12 %1 (なし)</translation>
    </message>
    <message>
        <source>Largest same-terrain group at most</source>
        <translation>同じ地形の最大のかたまり 最大</translation>
    </message>
    <message>
        <source>group %1 (at most %2)</source>
        <translation>かたまり %1 (最大 %2)</translation>
    </message>
    <message>
        <source>Pip spread at most</source>
        <translation>点数の差 最大</translation>
    </message>
    <message>
        <source>pip spread %1 (at most %2)</source>
        <translation>点数の差 %1 (最大 %2)</translation>
    </message>
    <message>
        <source>Corner value at most</source>
        <translation>交差点の値 最大</translation>
    </message>
    <message>
        <source>corner %1 (at most %2)</source>
        <translation>交差点 %1 (最大 %2)</translation>
    </message>
    <message>
        <source>No 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation>2:1港を自分の資源の6や8の隣に置かない</translation>
    </message>
    <message>
        <source>unfair harbours %1 (none)</source>
        <translation>不公平な港 %1 (なし)</translation>
    </message>
    <message>
        <source>Every inland corner at least</source>
        <translation>内陸の交差点すべて 最小</translation>
    </message>
    <message>
        <source>inland corner %1 (at least %2)</source>
        <translation>内陸の交差点 %1 (最小 %2)</translation>
    </message>
    <message>
        <source>No number twice on one resource</source>
        <translation>一つの資源に同じ数字を二度置かない</translation>
    </message>
    <message>
        <source>repeated numbers %1 (none)</source>
        <translation>重複した数字 %1 (なし)</translation>
    </message>
    <message>
        <source>Seat spread of the opening at most</source>
        <translation>初期配置の席の差 最大</translation>
    </message>
    <message>
        <source>seat spread %1 (at most %2)</source>
        <translation>席の差 %1 (最大 %2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>misses: %1</source>
        <translation>未達: %1</translation>
    </message>
    <message>
        <source>sea</source>
        <translation>海</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>desert</source>
        <translation>砂漠</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>3:1 harbour</source>
        <translation>3:1港</translation>
    </message>
    <message>
        <source>%1 2:1 harbour</source>
        <translation>%1 2:1港</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 (%2の隣)</translation>
    </message>
    <message>
        <source>sheep</source>
        <translation>羊毛</translation>
    </message>
    <message>
        <source>ore</source>
        <translation>鉄</translation>
    </message>
    <message>
        <source>wood</source>
        <translation>木材</translation>
    </message>
    <message>
        <source>clay</source>
        <translation>レンガ</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>小麦</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>金</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (%2から)</translation>
    </message>
    <message>
        <source>Halvane Classic</source>
        <translation>Halvane Classic</translation>
    </message>
    <message>
        <source>Halvane Classic 5-6 player extension</source>
        <translation>Halvane Classic 5-6人用拡張</translation>
    </message>
    <message>
        <source>Halvane Tides</source>
        <translation>Halvane Tides</translation>
    </message>
    <message>
        <source>Halvane Tides 5-6 player extension</source>
        <translation>Halvane Tides 5-6人用拡張</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>北東</translation>
    </message>
    <message>
        <source>east</source>
        <translation>東</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>南東</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>南西</translation>
    </message>
    <message>
        <source>west</source>
        <translation>西</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>北西</translation>
    </message>
    <message>
        <source>%1 (row %2, hex %3)</source>
        <translation>%1 (%2行目、%3マス目)</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>%1行目: %2</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>Setup: %1</source>
        <translation>セットアップ: %1</translation>
    </message>
    <message>
        <source>Tiles (%1)</source>
        <translation>タイル (%1)</translation>
    </message>
    <message>
        <source>Number chips (%1)</source>
        <translation>数字チップ (%1)</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>数字 %1</translation>
    </message>
    <message>
        <source>Harbours (%1)</source>
        <translation>港 (%1)</translation>
    </message>
    <message>
        <source>Row by row, from the top, hexes from the left</source>
        <translation>上から1行ずつ、マスは左から</translation>
    </message>
    <message>
        <source>Then the harbours</source>
        <translation>次に港</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>%1行目</translation>
    </message>
    <message>
        <source>Row %1, hex %2</source>
        <translation>%1行目、%2マス目</translation>
    </message>
    <message>
        <source>on the sea at row %1, hex %2, facing %3</source>
        <translation>海、%1行目、%2マス目、%3向き</translation>
    </message>
    <message>
        <source>facing %1</source>
        <translation>%1向き</translation>
    </message>
    <message>
        <source>equal numbers never neighbours</source>
        <translation>同じ数字を隣り合わせない</translation>
    </message>
    <message>
        <source>largest same-terrain group at most %1</source>
        <translation>同じ地形の最大のかたまり %1 以下</translation>
    </message>
    <message>
        <source>pip spread at most %1</source>
        <translation>点数の差 %1 以下</translation>
    </message>
    <message>
        <source>corner value at most %1</source>
        <translation>交差点の値 %1 以下</translation>
    </message>
    <message>
        <source>no 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation>2:1港を自分の資源の6や8の隣に置かない</translation>
    </message>
    <message>
        <source>every inland corner at least %1</source>
        <translation>内陸の交差点すべて %1 以上</translation>
    </message>
    <message>
        <source>no number twice on one resource</source>
        <translation>一つの資源に同じ数字を二度置かない</translation>
    </message>
    <message>
        <source>seat spread at most %1</source>
        <translation>席の差 %1 以下</translation>
    </message>
    <message>
        <source>; </source>
        <translation>、</translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this Hexwright reads format %2.</source>
        <translation>このリンクは新しい Hexwright(形式 %1)で作られました。この Hexwright が読める形式は %2 です。</translation>
    </message>
    <message>
        <source>This link holds no world code.</source>
        <translation>このリンクにはワールドコードがありません。</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Board &amp;Settings</source>
        <translation>ボード(&amp;S)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>陸と海</translation>
    </message>
    <message>
        <source>Sea Tiles:</source>
        <translation>海:</translation>
    </message>
    <message>
        <source>Land Tiles:</source>
        <translation>陸:</translation>
    </message>
    <message>
        <source>Ports:</source>
        <translation>港:</translation>
    </message>
    <message>
        <source>Build S&amp;ettings:</source>
        <translation>生成設定(&amp;E):</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>方式:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation>最初の島:</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>後の島:</translation>
    </message>
    <message>
        <source>Hill Factor:</source>
        <translation>起伏:</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>島の数:</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>最小の島:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>数字:</translation>
    </message>
    <message>
        <source>&amp;Build World</source>
        <translation>生成(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;World Code:</source>
        <translation>コード(&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Load Code</source>
        <translation>コード読込(&amp;L)</translation>
    </message>
    <message>
        <source>Preset &amp;Configurations:</source>
        <translation>プリセット(&amp;C):</translation>
    </message>
    <message>
        <source>Pastures:</source>
        <translation>牧草地:</translation>
    </message>
    <message>
        <source>Mountains:</source>
        <translation>山地:</translation>
    </message>
    <message>
        <source>Forests:</source>
        <translation>森林:</translation>
    </message>
    <message>
        <source>Hills:</source>
        <translation>丘陵:</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>畑:</translation>
    </message>
    <message>
        <source>Goldmines:</source>
        <translation>金鉱:</translation>
    </message>
    <message>
        <source>Deserts:</source>
        <translation>砂漠:</translation>
    </message>
    <message>
        <source>Sheep:</source>
        <translation>羊毛:</translation>
    </message>
    <message>
        <source>Ore:</source>
        <translation>鉄:</translation>
    </message>
    <message>
        <source>Wood:</source>
        <translation>木材:</translation>
    </message>
    <message>
        <source>Clay:</source>
        <translation>レンガ:</translation>
    </message>
    <message>
        <source>Wheat:</source>
        <translation>小麦:</translation>
    </message>
    <message>
        <source>Base Game:</source>
        <translation>基本:</translation>
    </message>
    <message>
        <source>5-6 Player:</source>
        <translation>5-6人:</translation>
    </message>
    <message>
        <source>L&amp;oad World Code...	Ctrl+O</source>
        <translation>ワールドコードを開く(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save World Code...	Ctrl+S</source>
        <translation>ワールドコードを保存(&amp;S)...	Ctrl+S</translation>
    </message>
    <message>
        <source>Save World &amp;Image...	Ctrl+I</source>
        <translation>ワールド画像を保存(&amp;I)...	Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Print World Image...	Ctrl+P</source>
        <translation>ワールド画像を印刷(&amp;P)...	Ctrl+P</translation>
    </message>
    <message>
        <source>Copy Share &amp;Link	Ctrl+L</source>
        <translation>共有リンクをコピー(&amp;L)	Ctrl+L</translation>
    </message>
    <message>
        <source>Loa&amp;d Settings...</source>
        <translation>設定を読み込む(&amp;D)...</translation>
    </message>
    <message>
        <source>S&amp;ave Settings...</source>
        <translation>設定を保存(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Reset Settings</source>
        <translation>設定を初期化(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Hide Configuration and Settings	Ctrl+H</source>
        <translation>構成と設定を隠す(&amp;H)	Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Build World	Ctrl+B</source>
        <translation>ワールド生成(&amp;B)	Ctrl+B</translation>
    </message>
    <message>
        <source>Bac&amp;k	Alt+Left</source>
        <translation>戻る(&amp;K)	Alt+Left</translation>
    </message>
    <message>
        <source>&amp;Forward	Alt+Right</source>
        <translation>進む(&amp;F)	Alt+Right</translation>
    </message>
    <message>
        <source>Ba&amp;lanced Builds...</source>
        <translation>バランス生成(&amp;L)...</translation>
    </message>
    <message>
        <source>World S&amp;tatistics	Ctrl+T</source>
        <translation>ワールド統計(&amp;T)	Ctrl+T</translation>
    </message>
    <message>
        <source>Show Balance &amp;Marks	Ctrl+M</source>
        <translation>バランスマークを表示(&amp;M)	Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Hexwrightについて(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Set&amp;up Sheet	Ctrl+U</source>
        <translation>セットアップ表(&amp;U)	Ctrl+U</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>保存する画像がありません。</translation>
    </message>
    <message>
        <source>There is not enough memory to encode the picture.</source>
        <translation>画像をエンコードするメモリが足りません。</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>PDF を開始できませんでした。</translation>
    </message>
    <message>
        <source>The share link is too long for a QR code.</source>
        <translation>共有リンクが長すぎて QR コードにできません。</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>best corners (yellow: most pips)</source>
        <translation>最良の交差点 (黄色: 最多の点数)</translation>
    </message>
    <message>
        <source>seats&apos; openings</source>
        <translation>各席の初期配置</translation>
    </message>
    <message>
        <source>unfair 2:1 harbour</source>
        <translation>不公平な2:1港</translation>
    </message>
    <message>
        <source>seats (snake order, two corners each)</source>
        <translation>席 (スネーク順、各2交差点)</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours:</source>
        <translation>最良の交差点と不公平な港:</translation>
    </message>
    <message>
        <source>Board picture</source>
        <translation>ボードの画像</translation>
    </message>
    <message>
        <source>The world&apos;s board</source>
        <translation>ワールドのボード</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>この画面</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>配色</translation>
    </message>
    <message>
        <source>As the system sets them</source>
        <translation>システムの設定どおり</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Keep the screen on while a board is shown</source>
        <translation>ボード表示中は画面を消さない</translation>
    </message>
    <message>
        <source>The board in words</source>
        <translation>ボードの説明</translation>
    </message>
    <message>
        <source>World built.</source>
        <translation>ワールドを生成しました。</translation>
    </message>
    <message>
        <source>World built: balanced.</source>
        <translation>ワールドを生成しました: バランス良好。</translation>
    </message>
    <message>
        <source>World built: not balanced; it misses: %1.</source>
        <translation>ワールドを生成しました: バランス不良。未達: %1。</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>Build World</source>
        <translation>ワールド生成</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Seed and balance</source>
        <translation>シードとバランス</translation>
    </message>
    <message>
        <source>Balanced builds</source>
        <translation>バランス生成</translation>
    </message>
    <message>
        <source>A balanced world meets</source>
        <translation>バランスの良いワールドの条件</translation>
    </message>
    <message>
        <source>Worlds to try at most</source>
        <translation>試すワールドの上限</translation>
    </message>
    <message>
        <source>Seats in the opening</source>
        <translation>初期配置の席数</translation>
    </message>
    <message>
        <source>Rearrange a near miss until it passes</source>
        <translation>惜しいワールドを条件を満たすまで再配置</translation>
    </message>
    <message>
        <source>Settings text and files</source>
        <translation>設定テキストとファイル</translation>
    </message>
    <message>
        <source>Save Settings…</source>
        <translation>設定を保存…</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>設定を開く…</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>設定を初期化</translation>
    </message>
    <message>
        <source>Show balance marks on the board</source>
        <translation>ボードにバランスマークを表示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送る</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save World Code…</source>
        <translation>ワールドコードを保存…</translation>
    </message>
    <message>
        <source>Open File…</source>
        <translation>ファイルを開く…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>as on this screen</source>
        <translation>この画面のとおり</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>印刷…</translation>
    </message>
    <message>
        <source>Initial islands, die</source>
        <translation>最初の島、ダイス</translation>
    </message>
    <message>
        <source>Initial islands, extra die</source>
        <translation>最初の島、追加ダイス</translation>
    </message>
    <message>
        <source>Initial islands, bonus</source>
        <translation>最初の島、追加マス</translation>
    </message>
    <message>
        <source>Remaining islands, bonus</source>
        <translation>後の島、追加マス</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>すべての設定を既定に戻しますか?</translation>
    </message>
    <message>
        <source>This text is %1 characters long; a world code or link is never longer than %2.</source>
        <translation>このテキストは %1 文字です。ワールドコードやリンクは %2 文字を超えません。</translation>
    </message>
    <message>
        <source>This world code is damaged or incomplete: it ends before the world does, or holds values no world has. Check that the whole link was copied.</source>
        <translation>このワールドコードは壊れているか不完全です: ワールドの途中で終わっているか、どのワールドにもない値を含んでいます。リンク全体がコピーされたか確認してください。</translation>
    </message>
    <message>
        <source>Building…</source>
        <translation>生成中…</translation>
    </message>
    <message>
        <source>Stopped; the board shown is as it was.</source>
        <translation>中止しました。表示中のボードは元のままです。</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295, or empty.</source>
        <translation>シードは0〜4294967295の整数か、空にしてください。</translation>
    </message>
    <message>
        <source>Seed %1. The link to build it again: %2</source>
        <translation>シード %1。もう一度生成するリンク: %2</translation>
    </message>
    <message>
        <source>Built from the link&apos;s settings and seed; the link below opens this very world.</source>
        <translation>リンクの設定とシードから生成しました。下のリンクでこのワールドがそのまま開きます。</translation>
    </message>
    <message>
        <source>This settings text is %1 characters long; a settings text is never longer than %2.</source>
        <translation>この設定テキストは %1 文字です。設定テキストは %2 文字を超えません。</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>ボードの想定どおり (4または6)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>As the browser sets it</source>
        <translation>ブラウザの設定どおり</translation>
    </message>
    <message>
        <source>Preset Configurations</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Board Settings</source>
        <translation>ボード</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>陸と海</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>港</translation>
    </message>
    <message>
        <source>Build Settings</source>
        <translation>生成設定</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>セット</translation>
    </message>
    <message>
        <source>Halvane Classic, base game</source>
        <translation>Halvane Classic、基本</translation>
    </message>
    <message>
        <source>Halvane Classic, 5-6 players</source>
        <translation>Halvane Classic、5-6人</translation>
    </message>
    <message>
        <source>Halvane Tides, base game</source>
        <translation>Halvane Tides、基本</translation>
    </message>
    <message>
        <source>Halvane Tides, 5-6 players</source>
        <translation>Halvane Tides、5-6人</translation>
    </message>
    <message>
        <source>Halvane Keeps, base game</source>
        <translation>Halvane Keeps、基本</translation>
    </message>
    <message>
        <source>Halvane Keeps, 5-6 players</source>
        <translation>Halvane Keeps、5-6人</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>地形プール</translation>
    </message>
    <message>
        <source>Pastures</source>
        <translation>牧草地</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>山地</translation>
    </message>
    <message>
        <source>Forests</source>
        <translation>森林</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>丘陵</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>畑</translation>
    </message>
    <message>
        <source>Goldmines</source>
        <translation>金鉱</translation>
    </message>
    <message>
        <source>Deserts</source>
        <translation>砂漠</translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation>数字プール</translation>
    </message>
    <message>
        <source>Chips 2</source>
        <translation>数字チップ 2</translation>
    </message>
    <message>
        <source>Chips 3</source>
        <translation>数字チップ 3</translation>
    </message>
    <message>
        <source>Chips 4</source>
        <translation>数字チップ 4</translation>
    </message>
    <message>
        <source>Chips 5</source>
        <translation>数字チップ 5</translation>
    </message>
    <message>
        <source>Chips 6</source>
        <translation>数字チップ 6</translation>
    </message>
    <message>
        <source>Chips 8</source>
        <translation>数字チップ 8</translation>
    </message>
    <message>
        <source>Chips 9</source>
        <translation>数字チップ 9</translation>
    </message>
    <message>
        <source>Chips 10</source>
        <translation>数字チップ 10</translation>
    </message>
    <message>
        <source>Chips 11</source>
        <translation>数字チップ 11</translation>
    </message>
    <message>
        <source>Chips 12</source>
        <translation>数字チップ 12</translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation>港プール</translation>
    </message>
    <message>
        <source>Sheep ports</source>
        <translation>羊毛の港</translation>
    </message>
    <message>
        <source>Ore ports</source>
        <translation>鉄の港</translation>
    </message>
    <message>
        <source>Wood ports</source>
        <translation>木材の港</translation>
    </message>
    <message>
        <source>Clay ports</source>
        <translation>レンガの港</translation>
    </message>
    <message>
        <source>Wheat ports</source>
        <translation>小麦の港</translation>
    </message>
    <message>
        <source>3:1 ports</source>
        <translation>3:1港</translation>
    </message>
    <message>
        <source>It read: “%1”</source>
        <translation>読み取った内容: 「%1」</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>シード</translation>
    </message>
    <message>
        <source>(empty: a new one each build)</source>
        <translation>(空欄: 生成ごとに新しい値)</translation>
    </message>
    <message>
        <source>random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Works offline once loaded. No cookies, no tracking: the world lives in the link.</source>
        <translation>一度読み込めばオフラインでも使えます。Cookie も追跡もありません: ワールドはリンクの中にあります。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>Lay it out</source>
        <translation>並べる</translation>
    </message>
    <message>
        <source>One row at a time</source>
        <translation>1行ずつ</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>ステップ %1/%2</translation>
    </message>
    <message>
        <source>None of the link&apos;s settings could be read, so the default settings were used with its seed; the link below opens this very world.</source>
        <translation>リンクの設定を一つも読めなかったため、既定の設定とそのシードを使いました。下のリンクでこのワールドがそのまま開きます。</translation>
    </message>
    <message>
        <source>Balanced: meets every chosen criterion.</source>
        <translation>バランス良好: 選んだ条件をすべて満たします。</translation>
    </message>
    <message numerus="yes">
        <source>Not balanced: misses %1 of %n criteria.</source>
        <translation>
            <numerusform>バランス不良: %n 個の条件のうち %1 個が未達。</numerusform>
        </translation>
    </message>
    <message>
        <source>seat</source>
        <translation>席</translation>
    </message>
    <message>
        <source>pips</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>corners</source>
        <translation>交差点</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>資源</translation>
    </message>
    <message>
        <source>hexes</source>
        <translation>マス</translation>
    </message>
    <message>
        <source>chips</source>
        <translation>チップ</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>group</source>
        <translation>かたまり</translation>
    </message>
    <message>
        <source>pip spread</source>
        <translation>点数の差</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>最良の交差点</translation>
    </message>
    <message>
        <source>least inland corner</source>
        <translation>最弱の内陸交差点</translation>
    </message>
    <message>
        <source>numbers repeated on a resource</source>
        <translation>資源上の重複した数字</translation>
    </message>
    <message>
        <source>seat spread</source>
        <translation>席の差</translation>
    </message>
    <message>
        <source>neighbouring chips</source>
        <translation>隣り合うチップ</translation>
    </message>
    <message>
        <source>unfair harbours</source>
        <translation>不公平な港</translation>
    </message>
    <message>
        <source>equal</source>
        <translation>同数</translation>
    </message>
    <message>
        <source>2 and 12:</source>
        <translation>2と12:</translation>
    </message>
    <message>
        <source>Drawing the board…</source>
        <translation>ボードを描画中…</translation>
    </message>
    <message>
        <source>Show it</source>
        <translation>表示する</translation>
    </message>
    <message>
        <source>Keep this board</source>
        <translation>このボードのままにする</translation>
    </message>
    <message>
        <source>The best so far misses: %1.</source>
        <translation>これまでの最良の未達: %1。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n worlds tried.</source>
        <translation>
            <numerusform>%n 個中 %1 個のワールドを試行しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>ボード</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Fit the board</source>
        <translation>ボード全体を表示</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>World</source>
        <translation>ワールド</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>パネル</translation>
    </message>
    <message>
        <source>Settings text</source>
        <translation>設定テキスト</translation>
    </message>
    <message>
        <source>(as hexwright-cli settings and settings files hold it; paste one to set every control)</source>
        <translation>(hexwright-cli settings と設定ファイルが持つ形式。貼り付けるとすべての項目を設定します)</translation>
    </message>
    <message>
        <source>Link to this world</source>
        <translation>このワールドへのリンク</translation>
    </message>
    <message>
        <source>World code</source>
        <translation>ワールドコード</translation>
    </message>
    <message>
        <source>(or a link to a world)</source>
        <translation>(またはワールドへのリンク)</translation>
    </message>
    <message>
        <source>This link is far too long to be a Hexwright link.</source>
        <translation>このリンクは Hexwright のリンクとしては長すぎます。</translation>
    </message>
    <message>
        <source>This link is damaged: it holds a broken %-escape.</source>
        <translation>このリンクは壊れています: 不正な % エスケープを含んでいます。</translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this page reads format %2.</source>
        <translation>このリンクは新しい Hexwright(形式 %1)で作られました。このページが読める形式は %2 です。</translation>
    </message>
    <message>
        <source>The world code in this link is too long to be a world.</source>
        <translation>このリンクのワールドコードはワールドとしては長すぎます。</translation>
    </message>
    <message>
        <source>The seed in this build link must be a whole number from 0 to 4294967295.</source>
        <translation>この生成リンクのシードは 0 から 4294967295 までの整数でなければなりません。</translation>
    </message>
    <message>
        <source>The preset in this build link must be 0 to 7.</source>
        <translation>この生成リンクのプリセットは 0 から 7 でなければなりません。</translation>
    </message>
    <message>
        <source>The method in this build link must be 0 to 3.</source>
        <translation>この生成リンクの方式は 0 から 3 でなければなりません。</translation>
    </message>
    <message>
        <source>The tries in this build link must be a whole number.</source>
        <translation>この生成リンクの試行回数は整数でなければなりません。</translation>
    </message>
    <message>
        <source>This link holds neither a world nor a build.</source>
        <translation>このリンクにはワールドも生成もありません。</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <translation>リンクの QR コード</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>未達</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>達成</translation>
    </message>
    <message>
        <source>balanced: yes</source>
        <translation>バランス: はい</translation>
    </message>
    <message>
        <source>balanced: no</source>
        <translation>バランス: いいえ</translation>
    </message>
    <message>
        <source>%1, bound</source>
        <translation>%1、しきい値</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (B).</source>
        <translation>この設定で新しいワールドを作ります (B)。</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>Press B to build a new world (while no text box has the focus).</source>
        <translation>B キーで新しいワールドを生成します (テキスト欄にフォーカスがないとき)。</translation>
    </message>
</context>
<context>
    <name>PoolShortage</name>
    <message numerus="yes">
        <source>The land pool is too small by %n tile(s). Either increase the number of lands in the land pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>地形プールのタイルが %n 枚足りません。地形プールの地形を増やすか、使う陸タイルの数を減らしてください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The number pool is too small by %n chip(s). Either increase the number of numbers in the number pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>数字プールのチップが %n 枚足りません。数字プールの数字チップを増やすか、使う陸タイルの数を減らしてください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The port pool is too small by %n piece(s). Either increase the number of ports in the port pool, or decrease the number of ports to be used.</source>
        <translation>
            <numerusform>港プールの駒が %n 個足りません。港プールの港を増やすか、使う港の数を減らしてください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are not enough sea hexes to fill all of the empty spaces. Please increase the number of land tiles used by at least %n.</source>
        <translation>
            <numerusform>空いた場所をすべて埋める海マスが足りません。使う陸タイルの数を %n 以上増やしてください。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>The profile %1 is larger than any profile Hexwright writes, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>プロファイル %1 は Hexwright が書くどのプロファイルよりも大きいため、Hexwright は既定値で起動し、そのファイルには触れません。</translation>
    </message>
    <message>
        <source>The profile %1 is not a file but a pipe or a device, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>プロファイル %1 はファイルではなくパイプかデバイスのため、Hexwright は既定値で起動し、それには触れません。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Random Tiles</source>
        <translation>ランダムタイル</translation>
    </message>
    <message>
        <source>Dice Islands</source>
        <translation>ダイス島</translation>
    </message>
    <message>
        <source>Terrain Generator</source>
        <translation>地形生成</translation>
    </message>
    <message>
        <source>Rivers</source>
        <translation>川</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>即時</translation>
    </message>
    <message>
        <source>Any Combination</source>
        <translation>制限なし</translation>
    </message>
    <message>
        <source>No Red Near Other Red</source>
        <translation>赤同士を離す</translation>
    </message>
    <message>
        <source>No Same or Red Adjacent</source>
        <translation>同数・赤を離す</translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation>最初の島:</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>後の島:</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>島の数:</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>最小の島:</translation>
    </message>
    <message>
        <source>Maximum World Size</source>
        <translation>最大ワールド</translation>
    </message>
    <message>
        <source>Sea Tiles: %1</source>
        <translation>海: %1</translation>
    </message>
    <message>
        <source>Land Tiles: %1</source>
        <translation>陸: %1</translation>
    </message>
    <message>
        <source>Hill Factor: %1</source>
        <translation>起伏: %1</translation>
    </message>
    <message>
        <source>32 Hexes (Rectangle)</source>
        <translation>32マス (長方形)</translation>
    </message>
    <message>
        <source>39 Hexes (Rectangle)</source>
        <translation>39マス (長方形)</translation>
    </message>
    <message>
        <source>46 Hexes (Rectangle)</source>
        <translation>46マス (長方形)</translation>
    </message>
    <message>
        <source>53 Hexes (Rectangle)</source>
        <translation>53マス (長方形)</translation>
    </message>
    <message>
        <source>60 Hexes (Rectangle)</source>
        <translation>60マス (長方形)</translation>
    </message>
    <message>
        <source>67 Hexes (Rectangle)</source>
        <translation>67マス (長方形)</translation>
    </message>
    <message>
        <source>19 Hexes (Hexagon + Water)</source>
        <translation>19マス (六角形+海)</translation>
    </message>
    <message>
        <source>30 Hexes (Hexagon + Water)</source>
        <translation>30マス (六角形+海)</translation>
    </message>
    <message>
        <source>36 Hexes (Hexagon + Barbarians)</source>
        <translation>36マス (六角形+蛮族)</translation>
    </message>
    <message>
        <source>37 Hexes (Hexagon)</source>
        <translation>37マス (六角形)</translation>
    </message>
    <message>
        <source>38 Hexes (Hexagon + Peninsula)</source>
        <translation>38マス (六角形+半島)</translation>
    </message>
    <message>
        <source>51 Hexes (Hexagon + Barbarians)</source>
        <translation>51マス (六角形+蛮族)</translation>
    </message>
    <message>
        <source>52 Hexes (Hexagon)</source>
        <translation>52マス (六角形)</translation>
    </message>
    <message>
        <source>53 Hexes (Hexagon + Peninsula)</source>
        <translation>53マス (六角形+半島)</translation>
    </message>
</context>
<context>
    <name>ShareStrip</name>
    <message>
        <source>Scan to open this world</source>
        <translation>スキャンしてこのワールドを開く</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Share Link</source>
        <translation>共有リンク</translation>
    </message>
    <message>
        <source>Print a &amp;QR code of the share link</source>
        <translation>共有リンクのQRコードを印刷(&amp;Q)</translation>
    </message>
    <message>
        <source>Print the &amp;setup sheet</source>
        <translation>セットアップ表を印刷(&amp;S)</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>フォルダーです。</translation>
    </message>
</context>
<context>
    <name>WorldVerdict</name>
    <message>
        <source>not a complete world code</source>
        <translation>不完全なワールドコード</translation>
    </message>
    <message numerus="yes">
        <source>Not a finished world: %n hexes carry chips no build gives them.</source>
        <translation>
            <numerusform>未完成のワールド: %n マスに、どの生成も置かないチップがあります。</numerusform>
        </translation>
    </message>
    <message>
        <source>not a finished world</source>
        <translation>未完成のワールド</translation>
    </message>
    <message>
        <source>Not a complete world code: these are the figures of what it decoded to.</source>
        <translation>不完全なワールドコード: 読み取れた内容の数値です。</translation>
    </message>
    <message>
        <source> Rearranged: chips, tiles and harbours were moved to meet the criteria.</source>
        <translation> 再配置: 条件を満たすようにチップ・タイル・港を動かしました。</translation>
    </message>
    <message>
        <source>balanced, rearranged</source>
        <translation>バランス良好 (再配置)</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>バランス良好</translation>
    </message>
    <message>
        <source>Fair: every chosen criterion is met.</source>
        <translation>公平: 選んだ条件をすべて満たしています。</translation>
    </message>
    <message>
        <source>Not fair. Missed: %1.</source>
        <translation>公平ではありません。未達: %1。</translation>
    </message>
    <message>
        <source>building...</source>
        <translation>生成中...</translation>
    </message>
    <message numerus="yes">
        <source>%n hexes of the board are empty</source>
        <translation>
            <numerusform>ボードの %n マスが空です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harbours face no land</source>
        <translation>
            <numerusform>%n 個の港が陸に面していません</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a finished world: %1. No build leaves a board so.</source>
        <translation>未完成のワールド: %1。どの生成もこのようなボードは残しません。</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>、</translation>
    </message>
    <message>
        <source>no world yet</source>
        <translation>ワールドなし</translation>
    </message>
    <message>
        <source>No world yet: build one, or load a world code.</source>
        <translation>まだワールドがありません: 生成するか、ワールドコードを読み込んでください。</translation>
    </message>
</context>
<context>
    <name>hexwright::CAboutDlg</name>
    <message>
        <source>About Hexwright</source>
        <translation>Hexwrightについて</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>ウェブサイト:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>hexwright::CBalanceDlg</name>
    <message>
        <source>Balanced Builds</source>
        <translation>バランス生成</translation>
    </message>
    <message>
        <source>&amp;Build only balanced worlds</source>
        <translation>バランスの良いワールドだけを生成(&amp;B)</translation>
    </message>
    <message>
        <source>A balanced world has</source>
        <translation>バランスの良いワールドの条件</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>ボードの想定どおり (4または6)</translation>
    </message>
    <message>
        <source>&amp;Seats in the opening:</source>
        <translation>初期配置の席数(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Rearrange the nearest world when none of the first passes</source>
        <translation>最初の候補がどれも満たさないとき、最も近いワールドを再配置(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Worlds to try at most:</source>
        <translation>試すワールドの上限(&amp;W):</translation>
    </message>
    <message>
        <source>Build World tries worlds until one meets every criterion ticked below.</source>
        <translation>「生成」は、下でチェックした条件をすべて満たすワールドが出るまで試します。</translation>
    </message>
    <message>
        <source>How many players take two corners each in the opening, whose seat spread is judged and whose corners the board numbers.</source>
        <translation>初期配置でそれぞれ2つの交差点を取るプレイヤーの数。その席の差が評価され、交差点にボード上で番号が付きます。</translation>
    </message>
    <message>
        <source>When the first worlds tried all miss, the nearest one has its chips, tiles and harbours swapped about until it passes.</source>
        <translation>最初に試したワールドがすべて未達のとき、最も近いものについてチップ・タイル・港を入れ替えて条件を満たすようにします。</translation>
    </message>
    <message>
        <source>The search gives up after this many worlds and shows the nearest.</source>
        <translation>この数のワールドで探索をやめ、最も近いものを表示します。</translation>
    </message>
    <message>
        <source>Keep these criteria.</source>
        <translation>この条件を使います。</translation>
    </message>
    <message>
        <source>Leave the criteria as they were.</source>
        <translation>条件を元のままにします。</translation>
    </message>
    <message>
        <source>No two neighbouring hexes both carry a red 6 or 8, the likeliest rolls.</source>
        <translation>隣り合う2マスが両方とも最も出やすい赤い6か8になることはありません。</translation>
    </message>
    <message>
        <source>No two neighbouring hexes carry the same number.</source>
        <translation>隣り合う2マスが同じ数字になることはありません。</translation>
    </message>
    <message>
        <source>No 2 and 12, the rarest rolls, on neighbouring hexes.</source>
        <translation>最も出にくい2と12を隣り合うマスに置きません。</translation>
    </message>
    <message>
        <source>The most hexes of one terrain that touch one another in one patch.</source>
        <translation>ひとつながりになっている同じ地形の最大のマス数。</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest: the smaller, the fairer the trade.</source>
        <translation>資源の最大の点数から最小の点数を引いた値: 小さいほど交易が公平です。</translation>
    </message>
    <message>
        <source>The pips of the three hexes that meet at the best corner, what the strongest start earns.</source>
        <translation>最良の交差点で接する3マスの点数で、最も強いスタートの収入です。</translation>
    </message>
    <message>
        <source>No 2:1 harbour beside a red chip of its own resource, which would trade the likeliest income at the best rate.</source>
        <translation>自分の資源の赤いチップの隣に2:1港を置きません。最も出やすい収入を最良のレートで交換できてしまうためです。</translation>
    </message>
    <message>
        <source>Every corner of three land hexes earns at least this many pips, so that no inland start is worthless.</source>
        <translation>陸3マスの交差点はすべて少なくともこの点数を得るので、価値のない内陸のスタートはありません。</translation>
    </message>
    <message>
        <source>The hexes of one resource all carry different numbers.</source>
        <translation>同じ資源のマスはすべて異なる数字になります。</translation>
    </message>
    <message>
        <source>The pips of the best seat&apos;s two opening corners minus the worst seat&apos;s, with the seats choosing in snake order.</source>
        <translation>スネーク順に選んだとき、最良の席の初期交差点2つの点数から最悪の席の点数を引いた値。</translation>
    </message>
</context>
<context>
    <name>hexwright::CConfigTabCtrl</name>
    <message>
        <source>Sets</source>
        <translation>セット</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>地形</translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation>港</translation>
    </message>
</context>
<context>
    <name>hexwright::CMainDlg</name>
    <message>
        <source>Looking for a balanced world...</source>
        <translation>バランスの良いワールドを探しています...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>It meets every criterion.</source>
        <translation>すべての条件を満たしています。</translation>
    </message>
    <message>
        <source>It misses: %1.</source>
        <translation>未達: %1。</translation>
    </message>
    <message>
        <source>Stopped after %1 worlds. Show the best one found? %2</source>
        <translation>%1 個のワールドで中止しました。見つかった最良のものを表示しますか? %2</translation>
    </message>
    <message>
        <source>None of the %1 worlds tried meets every criterion. This one misses: %2.</source>
        <translation>試した %1 個のワールドはどれもすべての条件を満たしません。このワールドの未達: %2。</translation>
    </message>
    <message>
        <source>Halvane World Codes (*.hwc)</source>
        <translation>Halvane ワールドコード (*.hwc)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Hexwright Settings (*.hws)</source>
        <translation>Hexwright 設定 (*.hws)</translation>
    </message>
    <message>
        <source>Could not save the file: </source>
        <translation>ファイルを保存できませんでした: </translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>すべての設定を既定に戻しますか?</translation>
    </message>
    <message>
        <source>Could not open the file: </source>
        <translation>ファイルを開けませんでした: </translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>言語(&amp;G)</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>No printer is available; print to a PDF file instead.</source>
        <translation>使えるプリンターがありません。代わりにPDFファイルに印刷してください。</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job.</source>
        <translation>プリンター %1 がジョブを受け付けませんでした。</translation>
    </message>
    <message>
        <source>Could not print the world image.
</source>
        <translation>ワールド画像を印刷できませんでした。
</translation>
    </message>
    <message numerus="yes">
        <source>Saving to an image requires the %1 image writer(s) of the Qt image plugins, which could not be found. You can download them with your system&apos;s Qt packages. Would you like to go to the download page now?</source>
        <translation>
            <numerusform>画像の保存には Qt 画像プラグインの %1 書き出し機能が必要ですが、見つかりませんでした。システムの Qt パッケージで入手できます。今すぐダウンロードページを開きますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>JPEG (*.jpg)</source>
        <translation>JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Windows ビットマップ (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save the image: </source>
        <translation>画像を保存できませんでした: </translation>
    </message>
    <message>
        <source>Portable Network Graphics, 4 times larger (*.png)</source>
        <translation>PNG 画像、4倍の大きさ (*.png)</translation>
    </message>
    <message>
        <source>There is no world yet: build one, or load a world code.</source>
        <translation>まだワールドがありません: 生成するか、ワールドコードを読み込んでください。</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 values in this settings file could not be read and took their defaults.</source>
        <translation>
            <numerusform>この設定ファイルの %1 個の値のうち %n 個が読めず、既定値になりました。</numerusform>
        </translation>
    </message>
    <message>
        <source>There are not enough sea hexes to fill all of the empty spaces, and the land and number pools cannot give the land tiles that would take their place. Choose a smaller board, or add sets or pieces to the pools.</source>
        <translation>空いた場所をすべて埋める海マスが足りず、陸と数字のプールからも代わりの陸タイルを出せません。小さいボードを選ぶか、セットや駒をプールに加えてください。</translation>
    </message>
    <message>
        <source>Set the land tiles to %1, so that the sea of the sets fills the board, and build?</source>
        <translation>セットの海でボードが埋まるように陸タイルを %1 にして生成しますか?</translation>
    </message>
    <message>
        <source>Hexwright world</source>
        <translation>Hexwright ワールド</translation>
    </message>
</context>
<context>
    <name>hexwright::CSetupDlg</name>
    <message>
        <source>Setup Sheet</source>
        <translation>セットアップ表</translation>
    </message>
    <message>
        <source>One &amp;row at a time</source>
        <translation>1行ずつ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Lay It Out</source>
        <translation>並べる(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>完了(&amp;D)</translation>
    </message>
    <message>
        <source>Building a world...</source>
        <translation>ワールドを生成中...</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>ステップ %1/%2</translation>
    </message>
</context>
<context>
    <name>hexwright::CStatisticsDlg</name>
    <message>
        <source>Seat</source>
        <translation>席</translation>
    </message>
    <message>
        <source>Pips</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>First corner</source>
        <translation>1つ目の交差点</translation>
    </message>
    <message>
        <source>Second corner</source>
        <translation>2つ目の交差点</translation>
    </message>
    <message>
        <source>World Statistics</source>
        <translation>ワールド統計</translation>
    </message>
    <message>
        <source>Opening (snake order)</source>
        <translation>初期配置 (スネーク順)</translation>
    </message>
    <message>
        <source>Marks on the board:</source>
        <translation>ボード上のマーク:</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>最良の交差点</translation>
    </message>
    <message>
        <source>other high corners</source>
        <translation>その他の強い交差点</translation>
    </message>
    <message>
        <source>unfair harbour</source>
        <translation>不公平な港</translation>
    </message>
    <message>
        <source>A disc&apos;s figure is the corner&apos;s value in pips, not a number chip.</source>
        <translation>円の数字は交差点の点数で、数字チップではありません。</translation>
    </message>
    <message>
        <source>Pip spread: %1</source>
        <translation>点数の差: %1</translation>
    </message>
    <message>
        <source>Best corner: %1</source>
        <translation>最良の交差点: %1</translation>
    </message>
    <message>
        <source>Neighbouring chips: %1 red, %2 equal, %3 of 2 and 12</source>
        <translation>隣り合うチップ: 赤 %1、同数 %2、2と12 %3</translation>
    </message>
    <message>
        <source>Unfair harbours: %1</source>
        <translation>不公平な港: %1</translation>
    </message>
    <message>
        <source>Seat spread: %1</source>
        <translation>席の差: %1</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>資源</translation>
    </message>
    <message>
        <source>Hexes</source>
        <translation>マス</translation>
    </message>
    <message>
        <source>Hexes of this terrain on the board.</source>
        <translation>ボード上のこの地形のマス。</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>チップ</translation>
    </message>
    <message>
        <source>Hexes of this terrain that carry a number chip.</source>
        <translation>数字チップが置かれたこの地形のマス。</translation>
    </message>
    <message>
        <source>The dots on its chips: how many of the 36 rolls of two dice pay this resource. A 6 or 8 has 5, a 2 or 12 has 1.</source>
        <translation>チップの点: ダイス2個の36通りの出目のうち、この資源が産出される数。6と8は5、2と12は1。</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Its chips showing a red 6 or 8, the likeliest rolls.</source>
        <translation>最も出やすい赤い6か8のチップ。</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>かたまり</translation>
    </message>
    <message>
        <source>The most hexes of this terrain that touch one another in one patch.</source>
        <translation>ひとつながりになっているこの地形の最大のマス数。</translation>
    </message>
    <message>
        <source>Share of pips</source>
        <translation>点数の割合</translation>
    </message>
    <message>
        <source>Its pips against the resource with the most.</source>
        <translation>最も多い資源に対するこの資源の点数。</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest, among those on the board: the smaller, the fairer the trade.</source>
        <translation>ボード上の資源の最大の点数から最小の点数を引いた値: 小さいほど交易が公平です。</translation>
    </message>
    <message>
        <source>A corner&apos;s value is the pips of the three hexes that meet there, what a settlement on it earns: the best corner is the strongest start.</source>
        <translation>交差点の値は、そこで接する3マスの点数で、開拓地が得る収入です: 最良の交差点が最も強いスタートです。</translation>
    </message>
    <message>
        <source>Pairs of neighbouring hexes whose chips are both red, the same number, or a 2 and a 12.</source>
        <translation>チップが両方とも赤、同じ数字、または2と12である隣り合うマスの組。</translation>
    </message>
    <message>
        <source>2:1 harbours beside a red chip of their own resource, which trade the likeliest income at the best rate.</source>
        <translation>自分の資源の赤いチップの隣にある2:1港。最も出やすい収入を最良のレートで交換できます。</translation>
    </message>
    <message>
        <source>(point at a seat or a corner to light it on the board)</source>
        <translation>(席か交差点を指すとボード上で光ります)</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours (point at one to light it on the board):</source>
        <translation>最良の交差点と不公平な港 (指すとボード上で光ります):</translation>
    </message>
    <message>
        <source>a seat&apos;s opening corner</source>
        <translation>席の初期交差点</translation>
    </message>
</context>
</TS>
