<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BoardPlaces</name>
    <message>
        <source>corner %1</source>
        <translation>交叉点 %1</translation>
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
        <translation>手头的配件: 你拥有的套装,以及生成时可从中取用的地形板块、数字圆片和港口。</translation>
    </message>
    <message>
        <source>Ready-made settings for common boards: choosing one sets the size, the land and sea, the ports and the pools.</source>
        <translation>常见版图的现成设置: 选择后会设定大小、陆地与海洋、港口和储备。</translation>
    </message>
    <message>
        <source>The board&apos;s shape and size: rectangles 9 to 19 hexes wide and hexagons of several sizes, as the sets at hand allow.</source>
        <translation>版图的形状和大小: 宽 9 到 19 格的矩形和几种大小的六边形,视手头的套装而定。</translation>
    </message>
    <message>
        <source>How the board&apos;s hexes split into land and sea: left for more sea, right for more land, within what the size and the pools allow.</source>
        <translation>格子如何分为陆地和海洋: 向左海洋更多,向右陆地更多,以大小和储备允许为限。</translation>
    </message>
    <message>
        <source>How many ports go round the coast, from none to what the port pool holds.</source>
        <translation>海岸上的港口数: 从 0 到港口储备的全部。</translation>
    </message>
    <message>
        <source>How the land is laid: Random Tiles scatters it, Dice Islands grows islands of rolled sizes, Terrain Generator raises it from a height map, Rivers splits it into islands.</source>
        <translation>陆地的摆放方式: 随机板块随意散布,骰子岛按掷出的大小生长岛屿,地形生成器由高度图隆起陆地,河流把陆地分成岛屿。</translation>
    </message>
    <message>
        <source>How a build is shown: Slow, Medium and Fast let you watch the world being laid, Instant shows it finished.</source>
        <translation>生成的显示方式: 慢、中、快可以看到世界逐步摆出,立即直接显示完成的世界。</translation>
    </message>
    <message>
        <source>How many islands Dice Islands starts with: 1 to 6.</source>
        <translation>骰子岛开始时的岛屿数: 1 到 6。</translation>
    </message>
    <message>
        <source>The die rolled for the size of each first island: d2 to d20.</source>
        <translation>决定每个初始岛屿大小的骰子: d2 到 d20。</translation>
    </message>
    <message>
        <source>A second die added to each first island&apos;s size: none, or d2 to d20.</source>
        <translation>加到每个初始岛屿大小上的第二颗骰子: 无,或 d2 到 d20。</translation>
    </message>
    <message>
        <source>Hexes added to each first island&apos;s size: none, or 1 to 10.</source>
        <translation>加到每个初始岛屿大小上的格数: 无,或 1 到 10。</translation>
    </message>
    <message>
        <source>The die rolled for the size of each later island: d2 to d8.</source>
        <translation>决定每个后续岛屿大小的骰子: d2 到 d8。</translation>
    </message>
    <message>
        <source>Hexes added to each later island&apos;s size: none, or 1 to 5.</source>
        <translation>加到每个后续岛屿大小上的格数: 无,或 1 到 5。</translation>
    </message>
    <message>
        <source>How rough the Terrain Generator&apos;s height map is, 0 to 100: low gives one smooth mass of land, high many scattered hills.</source>
        <translation>地形生成器高度图的起伏程度,0 到 100: 低则得到一块平滑的陆地,高则有许多分散的丘陵。</translation>
    </message>
    <message>
        <source>How many islands Rivers splits the land into: 2 to 6.</source>
        <translation>河流把陆地分成的岛屿数: 2 到 6。</translation>
    </message>
    <message>
        <source>The fewest hexes an island of Rivers may have: 1 to 20.</source>
        <translation>河流的岛屿最少的格数: 1 到 20。</translation>
    </message>
    <message>
        <source>Where number chips may lie: anywhere, with no red 6 or 8 beside another, or with no equal or red numbers side by side.</source>
        <translation>数字圆片可放的位置: 任意,红色 6 和 8 不相邻,或相同与红色数字都不相邻。</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (Ctrl+B).</source>
        <translation>用这些设置生成新世界 (Ctrl+B)。</translation>
    </message>
    <message>
        <source>The world on the board as text: copy it to share the world, or paste a code and press Load Code.</source>
        <translation>版图上世界的文本形式: 复制它来分享世界,或粘贴代码后按&quot;载入代码&quot;。</translation>
    </message>
    <message>
        <source>Shows the world whose code is in the box.</source>
        <translation>显示框中代码对应的世界。</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 1 or 2.</source>
        <translation>此版本的基础游戏盒: 1 或 2。</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 to 2.</source>
        <translation>此版本的 5-6 人扩展: 0 到 2。</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 0 or 1.</source>
        <translation>此版本的基础游戏盒: 0 或 1。</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 or 1.</source>
        <translation>此版本的 5-6 人扩展: 0 或 1。</translation>
    </message>
    <message>
        <source>How many tiles of this terrain a build may use, from none to all the sets at hand hold.</source>
        <translation>生成可使用的此地形板块数: 从 0 到手头套装的全部。</translation>
    </message>
    <message>
        <source>How many chips of this number a build may use, from none to all the sets at hand hold.</source>
        <translation>生成可使用的此数字圆片数: 从 0 到手头套装的全部。</translation>
    </message>
    <message>
        <source>How many ports of this kind a build may use, from none to all the sets at hand hold.</source>
        <translation>生成可使用的此类港口数: 从 0 到手头套装的全部。</translation>
    </message>
</context>
<context>
    <name>CriterionWords</name>
    <message>
        <source>6 and 8 never neighbours</source>
        <translation>6 和 8 不相邻</translation>
    </message>
    <message>
        <source>6 and 8 neighbours %1 (none)</source>
        <translation>相邻的 6 和 8 %1 (应为 0)</translation>
    </message>
    <message>
        <source>Equal numbers never neighbours</source>
        <translation>相同数字不相邻</translation>
    </message>
    <message>
        <source>equal neighbours %1 (none)</source>
        <translation>相邻的相同数字 %1 (应为 0)</translation>
    </message>
    <message>
        <source>2 and 12 never neighbours</source>
        <translation>2 和 12 不相邻</translation>
    </message>
    <message>
        <source>2 and 12 neighbours %1 (none)</source>
        <translation>相邻的 2 和 12 %1 (应为 0)</translation>
    </message>
    <message>
        <source>Largest same-terrain group at most</source>
        <translation>同一地形最大连片 至多</translation>
    </message>
    <message>
        <source>group %1 (at most %2)</source>
        <translation>连片 %1 (至多 %2)</translation>
    </message>
    <message>
        <source>Pip spread at most</source>
        <translation>点数差 至多</translation>
    </message>
    <message>
        <source>pip spread %1 (at most %2)</source>
        <translation>点数差 %1 (至多 %2)</translation>
    </message>
    <message>
        <source>Corner value at most</source>
        <translation>交叉点值 至多</translation>
    </message>
    <message>
        <source>corner %1 (at most %2)</source>
        <translation>交叉点 %1 (至多 %2)</translation>
    </message>
    <message>
        <source>No 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation>2:1 港口不挨着其资源的 6 或 8</translation>
    </message>
    <message>
        <source>unfair harbours %1 (none)</source>
        <translation>不公平港口 %1 (应为 0)</translation>
    </message>
    <message>
        <source>Every inland corner at least</source>
        <translation>每个内陆交叉点 至少</translation>
    </message>
    <message>
        <source>inland corner %1 (at least %2)</source>
        <translation>内陆交叉点 %1 (至少 %2)</translation>
    </message>
    <message>
        <source>No number twice on one resource</source>
        <translation>同一资源上数字不重复</translation>
    </message>
    <message>
        <source>repeated numbers %1 (none)</source>
        <translation>重复数字 %1 (应为 0)</translation>
    </message>
    <message>
        <source>Seat spread of the opening at most</source>
        <translation>初始布局座位差 至多</translation>
    </message>
    <message>
        <source>seat spread %1 (at most %2)</source>
        <translation>座位差 %1 (至多 %2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>misses: %1</source>
        <translation>未达成: %1</translation>
    </message>
    <message>
        <source>sea</source>
        <translation>海洋</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>desert</source>
        <translation>沙漠</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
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
        <translation>3:1 港口</translation>
    </message>
    <message>
        <source>%1 2:1 harbour</source>
        <translation>%1 2:1 港口</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 (挨着 %2)</translation>
    </message>
    <message>
        <source>sheep</source>
        <translation>羊毛</translation>
    </message>
    <message>
        <source>ore</source>
        <translation>矿石</translation>
    </message>
    <message>
        <source>wood</source>
        <translation>木材</translation>
    </message>
    <message>
        <source>clay</source>
        <translation>砖块</translation>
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
        <translation>%1 (来自 %2)</translation>
    </message>
    <message>
        <source>Halvane Classic</source>
        <translation>Halvane Classic</translation>
    </message>
    <message>
        <source>Halvane Classic 5-6 player extension</source>
        <translation>Halvane Classic 5-6 人扩展</translation>
    </message>
    <message>
        <source>Halvane Tides</source>
        <translation>Halvane Tides</translation>
    </message>
    <message>
        <source>Halvane Tides 5-6 player extension</source>
        <translation>Halvane Tides 5-6 人扩展</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>东北</translation>
    </message>
    <message>
        <source>east</source>
        <translation>东</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>东南</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>西南</translation>
    </message>
    <message>
        <source>west</source>
        <translation>西</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>西北</translation>
    </message>
    <message>
        <source>%1 (row %2, hex %3)</source>
        <translation>%1 (第 %2 行第 %3 格)</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>第 %1 行: %2</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>摆放</translation>
    </message>
    <message>
        <source>Setup: %1</source>
        <translation>摆放: %1</translation>
    </message>
    <message>
        <source>Tiles (%1)</source>
        <translation>地形板块 (%1)</translation>
    </message>
    <message>
        <source>Number chips (%1)</source>
        <translation>数字圆片 (%1)</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>数字 %1</translation>
    </message>
    <message>
        <source>Harbours (%1)</source>
        <translation>港口 (%1)</translation>
    </message>
    <message>
        <source>Row by row, from the top, hexes from the left</source>
        <translation>从上往下逐行,每行从左开始</translation>
    </message>
    <message>
        <source>Then the harbours</source>
        <translation>然后是港口</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>Row %1, hex %2</source>
        <translation>第 %1 行第 %2 格</translation>
    </message>
    <message>
        <source>on the sea at row %1, hex %2, facing %3</source>
        <translation>在海上第 %1 行第 %2 格,朝向%3</translation>
    </message>
    <message>
        <source>facing %1</source>
        <translation>朝向%1</translation>
    </message>
    <message>
        <source>equal numbers never neighbours</source>
        <translation>相同数字不相邻</translation>
    </message>
    <message>
        <source>largest same-terrain group at most %1</source>
        <translation>同一地形最大连片至多 %1</translation>
    </message>
    <message>
        <source>pip spread at most %1</source>
        <translation>点数差至多 %1</translation>
    </message>
    <message>
        <source>corner value at most %1</source>
        <translation>交叉点值至多 %1</translation>
    </message>
    <message>
        <source>no 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation>2:1 港口不挨着其资源的 6 或 8</translation>
    </message>
    <message>
        <source>every inland corner at least %1</source>
        <translation>每个内陆交叉点至少 %1</translation>
    </message>
    <message>
        <source>no number twice on one resource</source>
        <translation>同一资源上数字不重复</translation>
    </message>
    <message>
        <source>seat spread at most %1</source>
        <translation>座位差至多 %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this Hexwright reads format %2.</source>
        <translation>此链接由较新的 Hexwright(格式 %1)生成;此 Hexwright 读取格式 %2。</translation>
    </message>
    <message>
        <source>This link holds no world code.</source>
        <translation>此链接不含世界代码。</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Board &amp;Settings</source>
        <translation>版图(&amp;S)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小:</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>陆地与海洋</translation>
    </message>
    <message>
        <source>Sea Tiles:</source>
        <translation>海洋:</translation>
    </message>
    <message>
        <source>Land Tiles:</source>
        <translation>陆地:</translation>
    </message>
    <message>
        <source>Ports:</source>
        <translation>港口:</translation>
    </message>
    <message>
        <source>Build S&amp;ettings:</source>
        <translation>生成设置(&amp;E):</translation>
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
        <translation>初始岛屿:</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>后续岛屿:</translation>
    </message>
    <message>
        <source>Hill Factor:</source>
        <translation>起伏:</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>岛屿数:</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>最小岛屿:</translation>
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
        <translation>代码(&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Load Code</source>
        <translation>载入代码(&amp;L)</translation>
    </message>
    <message>
        <source>Preset &amp;Configurations:</source>
        <translation>预设(&amp;C):</translation>
    </message>
    <message>
        <source>Pastures:</source>
        <translation>牧场:</translation>
    </message>
    <message>
        <source>Mountains:</source>
        <translation>山脉:</translation>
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
        <translation>麦田:</translation>
    </message>
    <message>
        <source>Goldmines:</source>
        <translation>金矿:</translation>
    </message>
    <message>
        <source>Deserts:</source>
        <translation>沙漠:</translation>
    </message>
    <message>
        <source>Sheep:</source>
        <translation>羊毛:</translation>
    </message>
    <message>
        <source>Ore:</source>
        <translation>矿石:</translation>
    </message>
    <message>
        <source>Wood:</source>
        <translation>木材:</translation>
    </message>
    <message>
        <source>Clay:</source>
        <translation>砖块:</translation>
    </message>
    <message>
        <source>Wheat:</source>
        <translation>小麦:</translation>
    </message>
    <message>
        <source>Base Game:</source>
        <translation>基础:</translation>
    </message>
    <message>
        <source>5-6 Player:</source>
        <translation>5-6 人:</translation>
    </message>
    <message>
        <source>L&amp;oad World Code...	Ctrl+O</source>
        <translation>打开世界代码(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save World Code...	Ctrl+S</source>
        <translation>保存世界代码(&amp;S)...	Ctrl+S</translation>
    </message>
    <message>
        <source>Save World &amp;Image...	Ctrl+I</source>
        <translation>保存世界图片(&amp;I)...	Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Print World Image...	Ctrl+P</source>
        <translation>打印世界图片(&amp;P)...	Ctrl+P</translation>
    </message>
    <message>
        <source>Copy Share &amp;Link	Ctrl+L</source>
        <translation>复制分享链接(&amp;L)	Ctrl+L</translation>
    </message>
    <message>
        <source>Loa&amp;d Settings...</source>
        <translation>载入设置(&amp;D)...</translation>
    </message>
    <message>
        <source>S&amp;ave Settings...</source>
        <translation>保存设置(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Reset Settings</source>
        <translation>重置设置(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Hide Configuration and Settings	Ctrl+H</source>
        <translation>隐藏配置和设置(&amp;H)	Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Build World	Ctrl+B</source>
        <translation>生成世界(&amp;B)	Ctrl+B</translation>
    </message>
    <message>
        <source>Bac&amp;k	Alt+Left</source>
        <translation>后退(&amp;K)	Alt+Left</translation>
    </message>
    <message>
        <source>&amp;Forward	Alt+Right</source>
        <translation>前进(&amp;F)	Alt+Right</translation>
    </message>
    <message>
        <source>Ba&amp;lanced Builds...</source>
        <translation>平衡生成(&amp;L)...</translation>
    </message>
    <message>
        <source>World S&amp;tatistics	Ctrl+T</source>
        <translation>世界统计(&amp;T)	Ctrl+T</translation>
    </message>
    <message>
        <source>Show Balance &amp;Marks	Ctrl+M</source>
        <translation>显示平衡标记(&amp;M)	Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于 Hexwright(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Set&amp;up Sheet	Ctrl+U</source>
        <translation>摆放表(&amp;U)	Ctrl+U</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>没有可保存的图片。</translation>
    </message>
    <message>
        <source>There is not enough memory to encode the picture.</source>
        <translation>内存不足,无法编码图片。</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>无法开始 PDF。</translation>
    </message>
    <message>
        <source>The share link is too long for a QR code.</source>
        <translation>分享链接太长,无法生成二维码。</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>best corners (yellow: most pips)</source>
        <translation>最佳交叉点 (黄色: 点数最多)</translation>
    </message>
    <message>
        <source>seats&apos; openings</source>
        <translation>各座位的初始布局</translation>
    </message>
    <message>
        <source>unfair 2:1 harbour</source>
        <translation>不公平的 2:1 港口</translation>
    </message>
    <message>
        <source>seats (snake order, two corners each)</source>
        <translation>座位 (蛇形顺序,每个两个交叉点)</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours:</source>
        <translation>最佳交叉点和不公平港口:</translation>
    </message>
    <message>
        <source>Board picture</source>
        <translation>版图图片</translation>
    </message>
    <message>
        <source>The world&apos;s board</source>
        <translation>世界的版图</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>此屏幕</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>配色</translation>
    </message>
    <message>
        <source>As the system sets them</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Keep the screen on while a board is shown</source>
        <translation>显示版图时保持屏幕常亮</translation>
    </message>
    <message>
        <source>The board in words</source>
        <translation>版图的文字描述</translation>
    </message>
    <message>
        <source>World built.</source>
        <translation>世界已生成。</translation>
    </message>
    <message>
        <source>World built: balanced.</source>
        <translation>世界已生成: 平衡。</translation>
    </message>
    <message>
        <source>World built: not balanced; it misses: %1.</source>
        <translation>世界已生成: 不平衡;未达成: %1。</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适应</translation>
    </message>
    <message>
        <source>Build World</source>
        <translation>生成世界</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Seed and balance</source>
        <translation>种子与平衡</translation>
    </message>
    <message>
        <source>Balanced builds</source>
        <translation>平衡生成</translation>
    </message>
    <message>
        <source>A balanced world meets</source>
        <translation>平衡的世界应满足</translation>
    </message>
    <message>
        <source>Worlds to try at most</source>
        <translation>最多尝试的世界数</translation>
    </message>
    <message>
        <source>Seats in the opening</source>
        <translation>初始布局座位数</translation>
    </message>
    <message>
        <source>Rearrange a near miss until it passes</source>
        <translation>重新排列接近的世界直到满足</translation>
    </message>
    <message>
        <source>Settings text and files</source>
        <translation>设置文本与文件</translation>
    </message>
    <message>
        <source>Save Settings…</source>
        <translation>保存设置…</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>打开设置…</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>重置设置</translation>
    </message>
    <message>
        <source>Show balance marks on the board</source>
        <translation>在版图上显示平衡标记</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save World Code…</source>
        <translation>保存世界代码…</translation>
    </message>
    <message>
        <source>Open File…</source>
        <translation>打开文件…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>as on this screen</source>
        <translation>与此屏幕相同</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>打印…</translation>
    </message>
    <message>
        <source>Initial islands, die</source>
        <translation>初始岛屿,骰子</translation>
    </message>
    <message>
        <source>Initial islands, extra die</source>
        <translation>初始岛屿,额外骰子</translation>
    </message>
    <message>
        <source>Initial islands, bonus</source>
        <translation>初始岛屿,额外格数</translation>
    </message>
    <message>
        <source>Remaining islands, bonus</source>
        <translation>后续岛屿,额外格数</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>确定要把所有设置重置为默认值吗?</translation>
    </message>
    <message>
        <source>This text is %1 characters long; a world code or link is never longer than %2.</source>
        <translation>此文本有 %1 个字符;世界代码或链接不会超过 %2 个字符。</translation>
    </message>
    <message>
        <source>This world code is damaged or incomplete: it ends before the world does, or holds values no world has. Check that the whole link was copied.</source>
        <translation>此世界代码已损坏或不完整: 它在世界结束前就结束了,或含有任何世界都没有的值。请检查是否复制了完整的链接。</translation>
    </message>
    <message>
        <source>Building…</source>
        <translation>生成中…</translation>
    </message>
    <message>
        <source>Stopped; the board shown is as it was.</source>
        <translation>已停止;显示的版图保持原样。</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295, or empty.</source>
        <translation>种子必须是 0 到 4294967295 的整数,或留空。</translation>
    </message>
    <message>
        <source>Seed %1. The link to build it again: %2</source>
        <translation>种子 %1。再次生成的链接: %2</translation>
    </message>
    <message>
        <source>Built from the link&apos;s settings and seed; the link below opens this very world.</source>
        <translation>由链接的设置和种子生成;下面的链接会打开这个世界。</translation>
    </message>
    <message>
        <source>This settings text is %1 characters long; a settings text is never longer than %2.</source>
        <translation>此设置文本有 %1 个字符;设置文本不会超过 %2 个字符。</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>按版图设计 (4 或 6)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>As the browser sets it</source>
        <translation>跟随浏览器</translation>
    </message>
    <message>
        <source>Preset Configurations</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Board Settings</source>
        <translation>版图</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>陆地与海洋</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>港口</translation>
    </message>
    <message>
        <source>Build Settings</source>
        <translation>生成设置</translation>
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
        <translation>套装</translation>
    </message>
    <message>
        <source>Halvane Classic, base game</source>
        <translation>Halvane Classic,基础</translation>
    </message>
    <message>
        <source>Halvane Classic, 5-6 players</source>
        <translation>Halvane Classic,5-6 人</translation>
    </message>
    <message>
        <source>Halvane Tides, base game</source>
        <translation>Halvane Tides,基础</translation>
    </message>
    <message>
        <source>Halvane Tides, 5-6 players</source>
        <translation>Halvane Tides,5-6 人</translation>
    </message>
    <message>
        <source>Halvane Keeps, base game</source>
        <translation>Halvane Keeps,基础</translation>
    </message>
    <message>
        <source>Halvane Keeps, 5-6 players</source>
        <translation>Halvane Keeps,5-6 人</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>地形储备</translation>
    </message>
    <message>
        <source>Pastures</source>
        <translation>牧场</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>山脉</translation>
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
        <translation>麦田</translation>
    </message>
    <message>
        <source>Goldmines</source>
        <translation>金矿</translation>
    </message>
    <message>
        <source>Deserts</source>
        <translation>沙漠</translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation>数字储备</translation>
    </message>
    <message>
        <source>Chips 2</source>
        <translation>数字圆片 2</translation>
    </message>
    <message>
        <source>Chips 3</source>
        <translation>数字圆片 3</translation>
    </message>
    <message>
        <source>Chips 4</source>
        <translation>数字圆片 4</translation>
    </message>
    <message>
        <source>Chips 5</source>
        <translation>数字圆片 5</translation>
    </message>
    <message>
        <source>Chips 6</source>
        <translation>数字圆片 6</translation>
    </message>
    <message>
        <source>Chips 8</source>
        <translation>数字圆片 8</translation>
    </message>
    <message>
        <source>Chips 9</source>
        <translation>数字圆片 9</translation>
    </message>
    <message>
        <source>Chips 10</source>
        <translation>数字圆片 10</translation>
    </message>
    <message>
        <source>Chips 11</source>
        <translation>数字圆片 11</translation>
    </message>
    <message>
        <source>Chips 12</source>
        <translation>数字圆片 12</translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation>港口储备</translation>
    </message>
    <message>
        <source>Sheep ports</source>
        <translation>羊毛港口</translation>
    </message>
    <message>
        <source>Ore ports</source>
        <translation>矿石港口</translation>
    </message>
    <message>
        <source>Wood ports</source>
        <translation>木材港口</translation>
    </message>
    <message>
        <source>Clay ports</source>
        <translation>砖块港口</translation>
    </message>
    <message>
        <source>Wheat ports</source>
        <translation>小麦港口</translation>
    </message>
    <message>
        <source>3:1 ports</source>
        <translation>3:1 港口</translation>
    </message>
    <message>
        <source>It read: “%1”</source>
        <translation>读到的内容: “%1”</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>种子</translation>
    </message>
    <message>
        <source>(empty: a new one each build)</source>
        <translation>(留空: 每次生成使用新种子)</translation>
    </message>
    <message>
        <source>random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Works offline once loaded. No cookies, no tracking: the world lives in the link.</source>
        <translation>加载后可离线使用。没有 Cookie,没有跟踪: 世界就在链接里。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>摆放</translation>
    </message>
    <message>
        <source>Lay it out</source>
        <translation>摆出</translation>
    </message>
    <message>
        <source>One row at a time</source>
        <translation>逐行</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>第 %1 步,共 %2 步</translation>
    </message>
    <message>
        <source>None of the link&apos;s settings could be read, so the default settings were used with its seed; the link below opens this very world.</source>
        <translation>链接中的设置都无法读取,因此使用了默认设置和它的种子;下面的链接会打开这个世界。</translation>
    </message>
    <message>
        <source>Balanced: meets every chosen criterion.</source>
        <translation>平衡: 满足所有选定的条件。</translation>
    </message>
    <message numerus="yes">
        <source>Not balanced: misses %1 of %n criteria.</source>
        <translation>
            <numerusform>不平衡: %n 个条件中有 %1 个未达成。</numerusform>
        </translation>
    </message>
    <message>
        <source>seat</source>
        <translation>座位</translation>
    </message>
    <message>
        <source>pips</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>corners</source>
        <translation>交叉点</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>hexes</source>
        <translation>格子</translation>
    </message>
    <message>
        <source>chips</source>
        <translation>圆片</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>group</source>
        <translation>连片</translation>
    </message>
    <message>
        <source>pip spread</source>
        <translation>点数差</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>最佳交叉点</translation>
    </message>
    <message>
        <source>least inland corner</source>
        <translation>最弱的内陆交叉点</translation>
    </message>
    <message>
        <source>numbers repeated on a resource</source>
        <translation>同一资源上的重复数字</translation>
    </message>
    <message>
        <source>seat spread</source>
        <translation>座位差</translation>
    </message>
    <message>
        <source>neighbouring chips</source>
        <translation>相邻圆片</translation>
    </message>
    <message>
        <source>unfair harbours</source>
        <translation>不公平港口</translation>
    </message>
    <message>
        <source>equal</source>
        <translation>相同</translation>
    </message>
    <message>
        <source>2 and 12:</source>
        <translation>2 和 12:</translation>
    </message>
    <message>
        <source>Drawing the board…</source>
        <translation>正在绘制版图…</translation>
    </message>
    <message>
        <source>Show it</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Keep this board</source>
        <translation>保留此版图</translation>
    </message>
    <message>
        <source>The best so far misses: %1.</source>
        <translation>目前最佳世界未达成: %1。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n worlds tried.</source>
        <translation>
            <numerusform>已尝试 %1 / %n 个世界。</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>版图</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Fit the board</source>
        <translation>适应版图</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>World</source>
        <translation>世界</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>Settings text</source>
        <translation>设置文本</translation>
    </message>
    <message>
        <source>(as hexwright-cli settings and settings files hold it; paste one to set every control)</source>
        <translation>(与 hexwright-cli settings 和设置文件中的格式相同;粘贴一段即可设置所有控件)</translation>
    </message>
    <message>
        <source>Link to this world</source>
        <translation>指向此世界的链接</translation>
    </message>
    <message>
        <source>World code</source>
        <translation>世界代码</translation>
    </message>
    <message>
        <source>(or a link to a world)</source>
        <translation>(或指向世界的链接)</translation>
    </message>
    <message>
        <source>This link is far too long to be a Hexwright link.</source>
        <translation>此链接太长,不可能是 Hexwright 链接。</translation>
    </message>
    <message>
        <source>This link is damaged: it holds a broken %-escape.</source>
        <translation>此链接已损坏: 含有无效的 % 转义。</translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this page reads format %2.</source>
        <translation>此链接由较新的 Hexwright(格式 %1)生成;此页面读取格式 %2。</translation>
    </message>
    <message>
        <source>The world code in this link is too long to be a world.</source>
        <translation>此链接中的世界代码太长,不可能是一个世界。</translation>
    </message>
    <message>
        <source>The seed in this build link must be a whole number from 0 to 4294967295.</source>
        <translation>此生成链接中的种子必须是 0 到 4294967295 之间的整数。</translation>
    </message>
    <message>
        <source>The preset in this build link must be 0 to 7.</source>
        <translation>此生成链接中的预设必须是 0 到 7。</translation>
    </message>
    <message>
        <source>The method in this build link must be 0 to 3.</source>
        <translation>此生成链接中的方式必须是 0 到 3。</translation>
    </message>
    <message>
        <source>The tries in this build link must be a whole number.</source>
        <translation>此生成链接中的尝试次数必须是整数。</translation>
    </message>
    <message>
        <source>This link holds neither a world nor a build.</source>
        <translation>此链接既不含世界也不含生成。</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <translation>链接的二维码</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>未达成</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>达成</translation>
    </message>
    <message>
        <source>balanced: yes</source>
        <translation>平衡: 是</translation>
    </message>
    <message>
        <source>balanced: no</source>
        <translation>平衡: 否</translation>
    </message>
    <message>
        <source>%1, bound</source>
        <translation>%1,界限</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (B).</source>
        <translation>用这些设置生成新世界 (B)。</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Press B to build a new world (while no text box has the focus).</source>
        <translation>按 B 键生成新世界 (焦点不在文本框中时)。</translation>
    </message>
</context>
<context>
    <name>PoolShortage</name>
    <message numerus="yes">
        <source>The land pool is too small by %n tile(s). Either increase the number of lands in the land pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>地形储备少了 %n 块地形板块。请增加地形储备中的地形,或减少使用的陆地板块数。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The number pool is too small by %n chip(s). Either increase the number of numbers in the number pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>数字储备少了 %n 个数字圆片。请增加数字储备中的数字圆片,或减少使用的陆地板块数。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The port pool is too small by %n piece(s). Either increase the number of ports in the port pool, or decrease the number of ports to be used.</source>
        <translation>
            <numerusform>港口储备少了 %n 个配件。请增加港口储备中的港口,或减少使用的港口数。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are not enough sea hexes to fill all of the empty spaces. Please increase the number of land tiles used by at least %n.</source>
        <translation>
            <numerusform>海洋格不足以填满所有空位。请将使用的陆地板块数至少增加 %n。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>The profile %1 is larger than any profile Hexwright writes, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>配置文件 %1 比 Hexwright 写入的任何配置文件都大,因此 Hexwright 以默认值启动,并保留该文件原样。</translation>
    </message>
    <message>
        <source>The profile %1 is not a file but a pipe or a device, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>配置文件 %1 不是文件,而是管道或设备,因此 Hexwright 以默认值启动,并保留其原样。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Random Tiles</source>
        <translation>随机板块</translation>
    </message>
    <message>
        <source>Dice Islands</source>
        <translation>骰子岛</translation>
    </message>
    <message>
        <source>Terrain Generator</source>
        <translation>地形生成器</translation>
    </message>
    <message>
        <source>Rivers</source>
        <translation>河流</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>立即</translation>
    </message>
    <message>
        <source>Any Combination</source>
        <translation>不限</translation>
    </message>
    <message>
        <source>No Red Near Other Red</source>
        <translation>红色不相邻</translation>
    </message>
    <message>
        <source>No Same or Red Adjacent</source>
        <translation>相同与红色不相邻</translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation>初始岛屿:</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>后续岛屿:</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>岛屿数:</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>最小岛屿:</translation>
    </message>
    <message>
        <source>Maximum World Size</source>
        <translation>最大世界</translation>
    </message>
    <message>
        <source>Sea Tiles: %1</source>
        <translation>海洋: %1</translation>
    </message>
    <message>
        <source>Land Tiles: %1</source>
        <translation>陆地: %1</translation>
    </message>
    <message>
        <source>Hill Factor: %1</source>
        <translation>起伏: %1</translation>
    </message>
    <message>
        <source>32 Hexes (Rectangle)</source>
        <translation>32 格 (矩形)</translation>
    </message>
    <message>
        <source>39 Hexes (Rectangle)</source>
        <translation>39 格 (矩形)</translation>
    </message>
    <message>
        <source>46 Hexes (Rectangle)</source>
        <translation>46 格 (矩形)</translation>
    </message>
    <message>
        <source>53 Hexes (Rectangle)</source>
        <translation>53 格 (矩形)</translation>
    </message>
    <message>
        <source>60 Hexes (Rectangle)</source>
        <translation>60 格 (矩形)</translation>
    </message>
    <message>
        <source>67 Hexes (Rectangle)</source>
        <translation>67 格 (矩形)</translation>
    </message>
    <message>
        <source>19 Hexes (Hexagon + Water)</source>
        <translation>19 格 (六边形+海)</translation>
    </message>
    <message>
        <source>30 Hexes (Hexagon + Water)</source>
        <translation>30 格 (六边形+海)</translation>
    </message>
    <message>
        <source>36 Hexes (Hexagon + Barbarians)</source>
        <translation>36 格 (六边形+野蛮人)</translation>
    </message>
    <message>
        <source>37 Hexes (Hexagon)</source>
        <translation>37 格 (六边形)</translation>
    </message>
    <message>
        <source>38 Hexes (Hexagon + Peninsula)</source>
        <translation>38 格 (六边形+半岛)</translation>
    </message>
    <message>
        <source>51 Hexes (Hexagon + Barbarians)</source>
        <translation>51 格 (六边形+野蛮人)</translation>
    </message>
    <message>
        <source>52 Hexes (Hexagon)</source>
        <translation>52 格 (六边形)</translation>
    </message>
    <message>
        <source>53 Hexes (Hexagon + Peninsula)</source>
        <translation>53 格 (六边形+半岛)</translation>
    </message>
</context>
<context>
    <name>ShareStrip</name>
    <message>
        <source>Scan to open this world</source>
        <translation>扫描以打开此世界</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Share Link</source>
        <translation>分享链接</translation>
    </message>
    <message>
        <source>Print a &amp;QR code of the share link</source>
        <translation>打印分享链接的二维码(&amp;Q)</translation>
    </message>
    <message>
        <source>Print the &amp;setup sheet</source>
        <translation>打印摆放表(&amp;S)</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>这是一个文件夹。</translation>
    </message>
</context>
<context>
    <name>WorldVerdict</name>
    <message>
        <source>not a complete world code</source>
        <translation>不完整的世界代码</translation>
    </message>
    <message numerus="yes">
        <source>Not a finished world: %n hexes carry chips no build gives them.</source>
        <translation>
            <numerusform>未完成的世界: %n 个格子上有任何生成都不会放的圆片。</numerusform>
        </translation>
    </message>
    <message>
        <source>not a finished world</source>
        <translation>未完成的世界</translation>
    </message>
    <message>
        <source>Not a complete world code: these are the figures of what it decoded to.</source>
        <translation>不完整的世界代码: 以下是解读出的内容的数据。</translation>
    </message>
    <message>
        <source> Rearranged: chips, tiles and harbours were moved to meet the criteria.</source>
        <translation> 已重新排列: 移动了圆片、板块和港口以满足条件。</translation>
    </message>
    <message>
        <source>balanced, rearranged</source>
        <translation>平衡 (已重新排列)</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Fair: every chosen criterion is met.</source>
        <translation>公平: 满足所有选定的条件。</translation>
    </message>
    <message>
        <source>Not fair. Missed: %1.</source>
        <translation>不公平。未达成: %1。</translation>
    </message>
    <message>
        <source>building...</source>
        <translation>生成中...</translation>
    </message>
    <message numerus="yes">
        <source>%n hexes of the board are empty</source>
        <translation>
            <numerusform>版图上有 %n 个空格子</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harbours face no land</source>
        <translation>
            <numerusform>%n 个港口不面向陆地</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a finished world: %1. No build leaves a board so.</source>
        <translation>未完成的世界: %1。任何生成都不会留下这样的版图。</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>、</translation>
    </message>
    <message>
        <source>no world yet</source>
        <translation>尚无世界</translation>
    </message>
    <message>
        <source>No world yet: build one, or load a world code.</source>
        <translation>还没有世界: 请生成一个,或载入世界代码。</translation>
    </message>
</context>
<context>
    <name>hexwright::CAboutDlg</name>
    <message>
        <source>About Hexwright</source>
        <translation>关于 Hexwright</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>网站:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>hexwright::CBalanceDlg</name>
    <message>
        <source>Balanced Builds</source>
        <translation>平衡生成</translation>
    </message>
    <message>
        <source>&amp;Build only balanced worlds</source>
        <translation>只生成平衡的世界(&amp;B)</translation>
    </message>
    <message>
        <source>A balanced world has</source>
        <translation>平衡的世界应</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>按版图设计 (4 或 6)</translation>
    </message>
    <message>
        <source>&amp;Seats in the opening:</source>
        <translation>初始布局座位数(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Rearrange the nearest world when none of the first passes</source>
        <translation>若前几个都不满足,则重新排列最接近的世界(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Worlds to try at most:</source>
        <translation>最多尝试的世界数(&amp;W):</translation>
    </message>
    <message>
        <source>Build World tries worlds until one meets every criterion ticked below.</source>
        <translation>&quot;生成&quot;会不断尝试,直到有世界满足下面勾选的所有条件。</translation>
    </message>
    <message>
        <source>How many players take two corners each in the opening, whose seat spread is judged and whose corners the board numbers.</source>
        <translation>初始布局中每人各取两个交叉点的玩家人数;评判其座位差,并在版图上为其交叉点编号。</translation>
    </message>
    <message>
        <source>When the first worlds tried all miss, the nearest one has its chips, tiles and harbours swapped about until it passes.</source>
        <translation>如果最先尝试的世界都未达成,就在最接近的那个上交换圆片、板块和港口,直到满足为止。</translation>
    </message>
    <message>
        <source>The search gives up after this many worlds and shows the nearest.</source>
        <translation>尝试这么多世界后停止搜索,并显示最接近的。</translation>
    </message>
    <message>
        <source>Keep these criteria.</source>
        <translation>保留这些条件。</translation>
    </message>
    <message>
        <source>Leave the criteria as they were.</source>
        <translation>保持原来的条件。</translation>
    </message>
    <message>
        <source>No two neighbouring hexes both carry a red 6 or 8, the likeliest rolls.</source>
        <translation>相邻的两个格子不会都是最常掷出的红色 6 或 8。</translation>
    </message>
    <message>
        <source>No two neighbouring hexes carry the same number.</source>
        <translation>相邻的两个格子不会是相同的数字。</translation>
    </message>
    <message>
        <source>No 2 and 12, the rarest rolls, on neighbouring hexes.</source>
        <translation>最少掷出的 2 和 12 不放在相邻格子上。</translation>
    </message>
    <message>
        <source>The most hexes of one terrain that touch one another in one patch.</source>
        <translation>同一地形连成一片的最多格数。</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest: the smaller, the fairer the trade.</source>
        <translation>资源的最多点数减去最少点数: 越小,交易越公平。</translation>
    </message>
    <message>
        <source>The pips of the three hexes that meet at the best corner, what the strongest start earns.</source>
        <translation>最佳交叉点处三个格子的点数,即最强开局的收入。</translation>
    </message>
    <message>
        <source>No 2:1 harbour beside a red chip of its own resource, which would trade the likeliest income at the best rate.</source>
        <translation>2:1 港口不挨着其资源的红色圆片,否则能以最佳比率交换最可能的收入。</translation>
    </message>
    <message>
        <source>Every corner of three land hexes earns at least this many pips, so that no inland start is worthless.</source>
        <translation>每个由三块陆地格组成的交叉点至少有这么多点数,使内陆开局都有价值。</translation>
    </message>
    <message>
        <source>The hexes of one resource all carry different numbers.</source>
        <translation>同一资源的格子数字各不相同。</translation>
    </message>
    <message>
        <source>The pips of the best seat&apos;s two opening corners minus the worst seat&apos;s, with the seats choosing in snake order.</source>
        <translation>按蛇形顺序选择时,最佳座位两个初始交叉点的点数减去最差座位的点数。</translation>
    </message>
</context>
<context>
    <name>hexwright::CConfigTabCtrl</name>
    <message>
        <source>Sets</source>
        <translation>套装</translation>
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
        <translation>港口</translation>
    </message>
</context>
<context>
    <name>hexwright::CMainDlg</name>
    <message>
        <source>Looking for a balanced world...</source>
        <translation>正在寻找平衡的世界...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>It meets every criterion.</source>
        <translation>它满足所有条件。</translation>
    </message>
    <message>
        <source>It misses: %1.</source>
        <translation>它未达成: %1。</translation>
    </message>
    <message>
        <source>Stopped after %1 worlds. Show the best one found? %2</source>
        <translation>在 %1 个世界后停止。显示找到的最佳世界吗? %2</translation>
    </message>
    <message>
        <source>None of the %1 worlds tried meets every criterion. This one misses: %2.</source>
        <translation>尝试的 %1 个世界都不满足所有条件。此世界未达成: %2。</translation>
    </message>
    <message>
        <source>Halvane World Codes (*.hwc)</source>
        <translation>Halvane 世界代码 (*.hwc)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Hexwright Settings (*.hws)</source>
        <translation>Hexwright 设置 (*.hws)</translation>
    </message>
    <message>
        <source>Could not save the file: </source>
        <translation>无法保存文件: </translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>确定要把所有设置重置为默认值吗?</translation>
    </message>
    <message>
        <source>Could not open the file: </source>
        <translation>无法打开文件: </translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>语言(&amp;G)</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>No printer is available; print to a PDF file instead.</source>
        <translation>没有可用的打印机; 请改为打印到 PDF 文件。</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job.</source>
        <translation>打印机 %1 未接受该任务。</translation>
    </message>
    <message>
        <source>Could not print the world image.
</source>
        <translation>无法打印世界图片。
</translation>
    </message>
    <message numerus="yes">
        <source>Saving to an image requires the %1 image writer(s) of the Qt image plugins, which could not be found. You can download them with your system&apos;s Qt packages. Would you like to go to the download page now?</source>
        <translation>
            <numerusform>保存为图片需要 Qt 图片插件的 %1 写入器,但未找到。你可以通过系统的 Qt 软件包获取。现在前往下载页面吗?</numerusform>
        </translation>
    </message>
    <message>
        <source>JPEG (*.jpg)</source>
        <translation>JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Windows 位图 (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save the image: </source>
        <translation>无法保存图片: </translation>
    </message>
    <message>
        <source>Portable Network Graphics, 4 times larger (*.png)</source>
        <translation>PNG 图片,放大 4 倍 (*.png)</translation>
    </message>
    <message>
        <source>There is no world yet: build one, or load a world code.</source>
        <translation>还没有世界: 请生成一个,或载入世界代码。</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 values in this settings file could not be read and took their defaults.</source>
        <translation>
            <numerusform>此设置文件的 %1 个值中有 %n 个无法读取,已使用默认值。</numerusform>
        </translation>
    </message>
    <message>
        <source>There are not enough sea hexes to fill all of the empty spaces, and the land and number pools cannot give the land tiles that would take their place. Choose a smaller board, or add sets or pieces to the pools.</source>
        <translation>海洋格不足以填满所有空位,陆地和数字储备也无法提供代替它们的陆地板块。请选择较小的版图,或向储备添加套装或配件。</translation>
    </message>
    <message>
        <source>Set the land tiles to %1, so that the sea of the sets fills the board, and build?</source>
        <translation>把陆地板块设为 %1,使套装的海洋填满版图,然后生成吗?</translation>
    </message>
    <message>
        <source>Hexwright world</source>
        <translation>Hexwright 世界</translation>
    </message>
</context>
<context>
    <name>hexwright::CSetupDlg</name>
    <message>
        <source>Setup Sheet</source>
        <translation>摆放表</translation>
    </message>
    <message>
        <source>One &amp;row at a time</source>
        <translation>逐行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Lay It Out</source>
        <translation>摆出(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>上一步(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>完成(&amp;D)</translation>
    </message>
    <message>
        <source>Building a world...</source>
        <translation>正在生成世界...</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>第 %1 步,共 %2 步</translation>
    </message>
</context>
<context>
    <name>hexwright::CStatisticsDlg</name>
    <message>
        <source>Seat</source>
        <translation>座位</translation>
    </message>
    <message>
        <source>Pips</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>First corner</source>
        <translation>第一个交叉点</translation>
    </message>
    <message>
        <source>Second corner</source>
        <translation>第二个交叉点</translation>
    </message>
    <message>
        <source>World Statistics</source>
        <translation>世界统计</translation>
    </message>
    <message>
        <source>Opening (snake order)</source>
        <translation>初始布局 (蛇形顺序)</translation>
    </message>
    <message>
        <source>Marks on the board:</source>
        <translation>版图上的标记:</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>最佳交叉点</translation>
    </message>
    <message>
        <source>other high corners</source>
        <translation>其他高值交叉点</translation>
    </message>
    <message>
        <source>unfair harbour</source>
        <translation>不公平港口</translation>
    </message>
    <message>
        <source>A disc&apos;s figure is the corner&apos;s value in pips, not a number chip.</source>
        <translation>圆盘上的数字是交叉点的点数,不是数字圆片。</translation>
    </message>
    <message>
        <source>Pip spread: %1</source>
        <translation>点数差: %1</translation>
    </message>
    <message>
        <source>Best corner: %1</source>
        <translation>最佳交叉点: %1</translation>
    </message>
    <message>
        <source>Neighbouring chips: %1 red, %2 equal, %3 of 2 and 12</source>
        <translation>相邻圆片: 红色 %1、相同 %2、2 和 12 %3</translation>
    </message>
    <message>
        <source>Unfair harbours: %1</source>
        <translation>不公平港口: %1</translation>
    </message>
    <message>
        <source>Seat spread: %1</source>
        <translation>座位差: %1</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Hexes</source>
        <translation>格子</translation>
    </message>
    <message>
        <source>Hexes of this terrain on the board.</source>
        <translation>版图上此地形的格子。</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>圆片</translation>
    </message>
    <message>
        <source>Hexes of this terrain that carry a number chip.</source>
        <translation>此地形中放有数字圆片的格子。</translation>
    </message>
    <message>
        <source>The dots on its chips: how many of the 36 rolls of two dice pay this resource. A 6 or 8 has 5, a 2 or 12 has 1.</source>
        <translation>其圆片上的点: 两颗骰子的 36 种结果中有多少种产出此资源。6 或 8 有 5 点,2 或 12 有 1 点。</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Its chips showing a red 6 or 8, the likeliest rolls.</source>
        <translation>显示红色 6 或 8 的圆片,即最常掷出的点数。</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>连片</translation>
    </message>
    <message>
        <source>The most hexes of this terrain that touch one another in one patch.</source>
        <translation>此地形连成一片的最多格数。</translation>
    </message>
    <message>
        <source>Share of pips</source>
        <translation>点数占比</translation>
    </message>
    <message>
        <source>Its pips against the resource with the most.</source>
        <translation>其点数相对于点数最多的资源。</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest, among those on the board: the smaller, the fairer the trade.</source>
        <translation>版图上资源的最多点数减去最少点数: 越小,交易越公平。</translation>
    </message>
    <message>
        <source>A corner&apos;s value is the pips of the three hexes that meet there, what a settlement on it earns: the best corner is the strongest start.</source>
        <translation>交叉点的值是在此相交的三个格子的点数,也就是其上村庄的收入: 最佳交叉点是最强的开局。</translation>
    </message>
    <message>
        <source>Pairs of neighbouring hexes whose chips are both red, the same number, or a 2 and a 12.</source>
        <translation>圆片都为红色、数字相同或为 2 和 12 的相邻格子对。</translation>
    </message>
    <message>
        <source>2:1 harbours beside a red chip of their own resource, which trade the likeliest income at the best rate.</source>
        <translation>挨着其资源红色圆片的 2:1 港口,能以最佳比率交换最可能的收入。</translation>
    </message>
    <message>
        <source>(point at a seat or a corner to light it on the board)</source>
        <translation>(指向座位或交叉点即可在版图上高亮)</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours (point at one to light it on the board):</source>
        <translation>最佳交叉点和不公平港口 (指向即可在版图上高亮):</translation>
    </message>
    <message>
        <source>a seat&apos;s opening corner</source>
        <translation>座位的初始交叉点</translation>
    </message>
</context>
</TS>
