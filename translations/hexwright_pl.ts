<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BoardPlaces</name>
    <message>
        <source>corner %1</source>
        <translation>skrzyżowanie %1</translation>
    </message>
    <message>
        <source>unfair %1</source>
        <translation>niesprawiedliwy: %1</translation>
    </message>
</context>
<context>
    <name>ControlTips</name>
    <message>
        <source>The pieces at hand: the sets you own, and the tiles, chips and ports a build may draw from them.</source>
        <translation>Dostępne elementy: posiadane gry oraz pola, żetony i porty, z których może korzystać budowa.</translation>
    </message>
    <message>
        <source>Ready-made settings for common boards: choosing one sets the size, the land and sea, the ports and the pools.</source>
        <translation>Gotowe ustawienia typowych plansz: wybór ustala rozmiar, ląd i morze, porty oraz pule.</translation>
    </message>
    <message>
        <source>The board&apos;s shape and size: rectangles 9 to 19 hexes wide and hexagons of several sizes, as the sets at hand allow.</source>
        <translation>Kształt i rozmiar planszy: prostokąty o szerokości od 9 do 19 heksów i sześciokąty kilku rozmiarów, na ile pozwalają posiadane gry.</translation>
    </message>
    <message>
        <source>How the board&apos;s hexes split into land and sea: left for more sea, right for more land, within what the size and the pools allow.</source>
        <translation>Podział heksów planszy na ląd i morze: w lewo więcej morza, w prawo więcej lądu, na ile pozwalają rozmiar i pule.</translation>
    </message>
    <message>
        <source>How many ports go round the coast, from none to what the port pool holds.</source>
        <translation>Ile portów leży na wybrzeżu, od zera do tylu, ile ma pula portów.</translation>
    </message>
    <message>
        <source>How the land is laid: Random Tiles scatters it, Dice Islands grows islands of rolled sizes, Terrain Generator raises it from a height map, Rivers splits it into islands.</source>
        <translation>Jak układany jest ląd: Losowe pola rozrzucają go, Wyspy z kości tworzą wyspy o wylosowanych rozmiarach, Generator terenu wznosi go z mapy wysokości, Rzeki dzielą go na wyspy.</translation>
    </message>
    <message>
        <source>How a build is shown: Slow, Medium and Fast let you watch the world being laid, Instant shows it finished.</source>
        <translation>Jak pokazywana jest budowa: przy Wolno, Średnio i Szybko widać układanie świata, Od razu pokazuje go gotowego.</translation>
    </message>
    <message>
        <source>How many islands Dice Islands starts with: 1 to 6.</source>
        <translation>Od ilu wysp zaczynają Wyspy z kości: od 1 do 6.</translation>
    </message>
    <message>
        <source>The die rolled for the size of each first island: d2 to d20.</source>
        <translation>Kość rzucana na rozmiar każdej pierwszej wyspy: od k2 do k20.</translation>
    </message>
    <message>
        <source>A second die added to each first island&apos;s size: none, or d2 to d20.</source>
        <translation>Druga kość dodawana do rozmiaru każdej pierwszej wyspy: brak lub od k2 do k20.</translation>
    </message>
    <message>
        <source>Hexes added to each first island&apos;s size: none, or 1 to 10.</source>
        <translation>Heksy dodawane do rozmiaru każdej pierwszej wyspy: brak lub od 1 do 10.</translation>
    </message>
    <message>
        <source>The die rolled for the size of each later island: d2 to d8.</source>
        <translation>Kość rzucana na rozmiar każdej kolejnej wyspy: od k2 do k8.</translation>
    </message>
    <message>
        <source>Hexes added to each later island&apos;s size: none, or 1 to 5.</source>
        <translation>Heksy dodawane do rozmiaru każdej kolejnej wyspy: brak lub od 1 do 5.</translation>
    </message>
    <message>
        <source>How rough the Terrain Generator&apos;s height map is, 0 to 100: low gives one smooth mass of land, high many scattered hills.</source>
        <translation>Jak nierówna jest mapa wysokości Generatora terenu, od 0 do 100: nisko daje jeden gładki ląd, wysoko wiele rozrzuconych wzgórz.</translation>
    </message>
    <message>
        <source>How many islands Rivers splits the land into: 2 to 6.</source>
        <translation>Na ile wysp Rzeki dzielą ląd: od 2 do 6.</translation>
    </message>
    <message>
        <source>The fewest hexes an island of Rivers may have: 1 to 20.</source>
        <translation>Najmniej heksów, jakie może mieć wyspa Rzek: od 1 do 20.</translation>
    </message>
    <message>
        <source>Where number chips may lie: anywhere, with no red 6 or 8 beside another, or with no equal or red numbers side by side.</source>
        <translation>Gdzie mogą leżeć żetony liczb: wszędzie, bez czerwonych 6 i 8 obok siebie albo bez równych lub czerwonych liczb obok siebie.</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (Ctrl+B).</source>
        <translation>Buduje nowy świat z tymi ustawieniami (Ctrl+B).</translation>
    </message>
    <message>
        <source>The world on the board as text: copy it to share the world, or paste a code and press Load Code.</source>
        <translation>Świat z planszy jako tekst: skopiuj go, by udostępnić świat, albo wklej kod i naciśnij Wczytaj kod.</translation>
    </message>
    <message>
        <source>Shows the world whose code is in the box.</source>
        <translation>Pokazuje świat, którego kod jest w polu.</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 1 or 2.</source>
        <translation>Podstawowe gry tej edycji: 1 lub 2.</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 to 2.</source>
        <translation>Rozszerzenia na 5–6 graczy tej edycji: od 0 do 2.</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 0 or 1.</source>
        <translation>Podstawowe gry tej edycji: 0 lub 1.</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 or 1.</source>
        <translation>Rozszerzenia na 5–6 graczy tej edycji: 0 lub 1.</translation>
    </message>
    <message>
        <source>How many tiles of this terrain a build may use, from none to all the sets at hand hold.</source>
        <translation>Ile pól tego terenu może użyć budowa, od zera do wszystkich z posiadanych gier.</translation>
    </message>
    <message>
        <source>How many chips of this number a build may use, from none to all the sets at hand hold.</source>
        <translation>Ile żetonów tej liczby może użyć budowa, od zera do wszystkich z posiadanych gier.</translation>
    </message>
    <message>
        <source>How many ports of this kind a build may use, from none to all the sets at hand hold.</source>
        <translation>Ile portów tego rodzaju może użyć budowa, od zera do wszystkich z posiadanych gier.</translation>
    </message>
</context>
<context>
    <name>CriterionWords</name>
    <message>
        <source>6 and 8 never neighbours</source>
        <translation>6 i 8 nigdy obok siebie</translation>
    </message>
    <message>
        <source>6 and 8 neighbours %1 (none)</source>
        <translation>sąsiednie 6 i 8: %1 (żadne)</translation>
    </message>
    <message>
        <source>Equal numbers never neighbours</source>
        <translation>Równe liczby nigdy obok siebie</translation>
    </message>
    <message>
        <source>equal neighbours %1 (none)</source>
        <translation>równi sąsiedzi: %1 (żadni)</translation>
    </message>
    <message>
        <source>2 and 12 never neighbours</source>
        <translation>2 i 12 nigdy obok siebie</translation>
    </message>
    <message>
        <source>2 and 12 neighbours %1 (none)</source>
        <translation>sąsiednie 2 i 12: %1 (żadne)</translation>
    </message>
    <message>
        <source>Largest same-terrain group at most</source>
        <translation>Największa grupa jednego terenu najwyżej</translation>
    </message>
    <message>
        <source>group %1 (at most %2)</source>
        <translation>grupa %1 (najwyżej %2)</translation>
    </message>
    <message>
        <source>Pip spread at most</source>
        <translation>Rozrzut kropek najwyżej</translation>
    </message>
    <message>
        <source>pip spread %1 (at most %2)</source>
        <translation>rozrzut kropek %1 (najwyżej %2)</translation>
    </message>
    <message>
        <source>Corner value at most</source>
        <translation>Wartość skrzyżowania najwyżej</translation>
    </message>
    <message>
        <source>corner %1 (at most %2)</source>
        <translation>skrzyżowanie %1 (najwyżej %2)</translation>
    </message>
    <message>
        <source>No 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation>Żaden port 2:1 przy 6 lub 8 własnego surowca</translation>
    </message>
    <message>
        <source>unfair harbours %1 (none)</source>
        <translation>niesprawiedliwe porty: %1 (żadne)</translation>
    </message>
    <message>
        <source>Every inland corner at least</source>
        <translation>Każde skrzyżowanie w głębi lądu co najmniej</translation>
    </message>
    <message>
        <source>inland corner %1 (at least %2)</source>
        <translation>skrzyżowanie w głębi lądu %1 (co najmniej %2)</translation>
    </message>
    <message>
        <source>No number twice on one resource</source>
        <translation>Żadna liczba dwa razy na jednym surowcu</translation>
    </message>
    <message>
        <source>repeated numbers %1 (none)</source>
        <translation>powtórzone liczby: %1 (żadne)</translation>
    </message>
    <message>
        <source>Seat spread of the opening at most</source>
        <translation>Rozrzut miejsc przy rozstawieniu najwyżej</translation>
    </message>
    <message>
        <source>seat spread %1 (at most %2)</source>
        <translation>rozrzut miejsc %1 (najwyżej %2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>misses: %1</source>
        <translation>nie spełnia: %1</translation>
    </message>
    <message>
        <source>sea</source>
        <translation>morze</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>desert</source>
        <translation>pustynia</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>3:1 harbour</source>
        <translation>port 3:1</translation>
    </message>
    <message>
        <source>%1 2:1 harbour</source>
        <translation>port 2:1 (%1)</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 obok %2</translation>
    </message>
    <message>
        <source>sheep</source>
        <translation>wełna</translation>
    </message>
    <message>
        <source>ore</source>
        <translation>ruda</translation>
    </message>
    <message>
        <source>wood</source>
        <translation>drewno</translation>
    </message>
    <message>
        <source>clay</source>
        <translation>glina</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>zboże</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>złoto</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (z %2)</translation>
    </message>
    <message>
        <source>Halvane Classic</source>
        <translation>Halvane Classic</translation>
    </message>
    <message>
        <source>Halvane Classic 5-6 player extension</source>
        <translation>Halvane Classic – rozszerzenie na 5–6 graczy</translation>
    </message>
    <message>
        <source>Halvane Tides</source>
        <translation>Halvane Tides</translation>
    </message>
    <message>
        <source>Halvane Tides 5-6 player extension</source>
        <translation>Halvane Tides – rozszerzenie na 5–6 graczy</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>północny wschód</translation>
    </message>
    <message>
        <source>east</source>
        <translation>wschód</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>południowy wschód</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>południowy zachód</translation>
    </message>
    <message>
        <source>west</source>
        <translation>zachód</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>północny zachód</translation>
    </message>
    <message>
        <source>%1 (row %2, hex %3)</source>
        <translation>%1 (rząd %2, heks %3)</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rząd %1: %2</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Rozkładanie</translation>
    </message>
    <message>
        <source>Setup: %1</source>
        <translation>Rozkładanie: %1</translation>
    </message>
    <message>
        <source>Tiles (%1)</source>
        <translation>Pola (%1)</translation>
    </message>
    <message>
        <source>Number chips (%1)</source>
        <translation>Żetony liczb (%1)</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>liczba %1</translation>
    </message>
    <message>
        <source>Harbours (%1)</source>
        <translation>Porty (%1)</translation>
    </message>
    <message>
        <source>Row by row, from the top, hexes from the left</source>
        <translation>Rząd po rzędzie od góry, heksy od lewej</translation>
    </message>
    <message>
        <source>Then the harbours</source>
        <translation>Potem porty</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rząd %1</translation>
    </message>
    <message>
        <source>Row %1, hex %2</source>
        <translation>Rząd %1, heks %2</translation>
    </message>
    <message>
        <source>on the sea at row %1, hex %2, facing %3</source>
        <translation>na morzu w rzędzie %1, heks %2, zwrócony na %3</translation>
    </message>
    <message>
        <source>facing %1</source>
        <translation>zwrócony na %1</translation>
    </message>
    <message>
        <source>equal numbers never neighbours</source>
        <translation>równe liczby nigdy obok siebie</translation>
    </message>
    <message>
        <source>largest same-terrain group at most %1</source>
        <translation>największa grupa jednego terenu najwyżej %1</translation>
    </message>
    <message>
        <source>pip spread at most %1</source>
        <translation>rozrzut kropek najwyżej %1</translation>
    </message>
    <message>
        <source>corner value at most %1</source>
        <translation>wartość skrzyżowania najwyżej %1</translation>
    </message>
    <message>
        <source>no 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation>żaden port 2:1 przy 6 lub 8 własnego surowca</translation>
    </message>
    <message>
        <source>every inland corner at least %1</source>
        <translation>każde skrzyżowanie w głębi lądu co najmniej %1</translation>
    </message>
    <message>
        <source>no number twice on one resource</source>
        <translation>żadna liczba dwa razy na jednym surowcu</translation>
    </message>
    <message>
        <source>seat spread at most %1</source>
        <translation>rozrzut miejsc najwyżej %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this Hexwright reads format %2.</source>
        <translation>Ten link utworzyła nowsza wersja Hexwright (format %1); ta wersja czyta format %2.</translation>
    </message>
    <message>
        <source>This link holds no world code.</source>
        <translation>Ten link nie zawiera kodu świata.</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Board &amp;Settings</source>
        <translation>&amp;Plansza</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>Ląd i morze</translation>
    </message>
    <message>
        <source>Sea Tiles:</source>
        <translation>Morze:</translation>
    </message>
    <message>
        <source>Land Tiles:</source>
        <translation>Ląd:</translation>
    </message>
    <message>
        <source>Ports:</source>
        <translation>Porty:</translation>
    </message>
    <message>
        <source>Build S&amp;ettings:</source>
        <translation>Ustawienia bu&amp;dowy:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Metoda:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation>Pierwsze wyspy:</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>Dalsze wyspy:</translation>
    </message>
    <message>
        <source>Hill Factor:</source>
        <translation>Pagórkowatość:</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>Liczba wysp:</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>Najmniejsza wyspa:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Liczby:</translation>
    </message>
    <message>
        <source>&amp;Build World</source>
        <translation>Z&amp;buduj świat</translation>
    </message>
    <message>
        <source>&amp;World Code:</source>
        <translation>&amp;Kod świata:</translation>
    </message>
    <message>
        <source>&amp;Load Code</source>
        <translation>&amp;Wczytaj kod</translation>
    </message>
    <message>
        <source>Preset &amp;Configurations:</source>
        <translation>&amp;Gotowe ustawienia:</translation>
    </message>
    <message>
        <source>Pastures:</source>
        <translation>Pastwiska:</translation>
    </message>
    <message>
        <source>Mountains:</source>
        <translation>Góry:</translation>
    </message>
    <message>
        <source>Forests:</source>
        <translation>Lasy:</translation>
    </message>
    <message>
        <source>Hills:</source>
        <translation>Wzgórza:</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>Pola:</translation>
    </message>
    <message>
        <source>Goldmines:</source>
        <translation>Złoto:</translation>
    </message>
    <message>
        <source>Deserts:</source>
        <translation>Pustynie:</translation>
    </message>
    <message>
        <source>Sheep:</source>
        <translation>Wełna:</translation>
    </message>
    <message>
        <source>Ore:</source>
        <translation>Ruda:</translation>
    </message>
    <message>
        <source>Wood:</source>
        <translation>Drewno:</translation>
    </message>
    <message>
        <source>Clay:</source>
        <translation>Glina:</translation>
    </message>
    <message>
        <source>Wheat:</source>
        <translation>Zboże:</translation>
    </message>
    <message>
        <source>Base Game:</source>
        <translation>Podstawa:</translation>
    </message>
    <message>
        <source>5-6 Player:</source>
        <translation>5–6 graczy:</translation>
    </message>
    <message>
        <source>L&amp;oad World Code...	Ctrl+O</source>
        <translation>&amp;Otwórz kod świata...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save World Code...	Ctrl+S</source>
        <translation>&amp;Zapisz kod świata...	Ctrl+S</translation>
    </message>
    <message>
        <source>Save World &amp;Image...	Ctrl+I</source>
        <translation>Zapisz o&amp;braz świata...	Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Print World Image...	Ctrl+P</source>
        <translation>&amp;Drukuj obraz świata...	Ctrl+P</translation>
    </message>
    <message>
        <source>Copy Share &amp;Link	Ctrl+L</source>
        <translation>Kopiuj &amp;link	Ctrl+L</translation>
    </message>
    <message>
        <source>Loa&amp;d Settings...</source>
        <translation>&amp;Wczytaj ustawienia...</translation>
    </message>
    <message>
        <source>S&amp;ave Settings...</source>
        <translation>Z&amp;apisz ustawienia...</translation>
    </message>
    <message>
        <source>&amp;Reset Settings</source>
        <translation>P&amp;rzywróć ustawienia</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Hide Configuration and Settings	Ctrl+H</source>
        <translation>&amp;Ukryj konfigurację i ustawienia	Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Build World	Ctrl+B</source>
        <translation>Z&amp;buduj świat	Ctrl+B</translation>
    </message>
    <message>
        <source>Bac&amp;k	Alt+Left</source>
        <translation>Wst&amp;ecz	Alt+Left</translation>
    </message>
    <message>
        <source>&amp;Forward	Alt+Right</source>
        <translation>&amp;Dalej	Alt+Right</translation>
    </message>
    <message>
        <source>Ba&amp;lanced Builds...</source>
        <translation>&amp;Wyważone światy...</translation>
    </message>
    <message>
        <source>World S&amp;tatistics	Ctrl+T</source>
        <translation>&amp;Statystyki świata	Ctrl+T</translation>
    </message>
    <message>
        <source>Show Balance &amp;Marks	Ctrl+M</source>
        <translation>Pokaż &amp;znaczniki równowagi	Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Set&amp;up Sheet	Ctrl+U</source>
        <translation>Plan &amp;rozkładania	Ctrl+U</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Nie ma obrazu do zapisania.</translation>
    </message>
    <message>
        <source>There is not enough memory to encode the picture.</source>
        <translation>Za mało pamięci, by zakodować obraz.</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>Nie udało się rozpocząć pliku PDF.</translation>
    </message>
    <message>
        <source>The share link is too long for a QR code.</source>
        <translation>Link do udostępnienia jest za długi na kod QR.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>best corners (yellow: most pips)</source>
        <translation>najlepsze skrzyżowania (żółte: najwięcej kropek)</translation>
    </message>
    <message>
        <source>seats&apos; openings</source>
        <translation>skrzyżowania startowe miejsc</translation>
    </message>
    <message>
        <source>unfair 2:1 harbour</source>
        <translation>niesprawiedliwy port 2:1</translation>
    </message>
    <message>
        <source>seats (snake order, two corners each)</source>
        <translation>miejsca (kolejność węża, po dwa skrzyżowania)</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours:</source>
        <translation>Najlepsze skrzyżowania i niesprawiedliwe porty:</translation>
    </message>
    <message>
        <source>Board picture</source>
        <translation>Obraz planszy</translation>
    </message>
    <message>
        <source>The world&apos;s board</source>
        <translation>Plansza świata</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Ten ekran</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>As the system sets them</source>
        <translation>Jak w systemie</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasne</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemne</translation>
    </message>
    <message>
        <source>Keep the screen on while a board is shown</source>
        <translation>Nie wygaszaj ekranu, gdy widać planszę</translation>
    </message>
    <message>
        <source>The board in words</source>
        <translation>Plansza w słowach</translation>
    </message>
    <message>
        <source>World built.</source>
        <translation>Świat zbudowany.</translation>
    </message>
    <message>
        <source>World built: balanced.</source>
        <translation>Świat zbudowany: wyważony.</translation>
    </message>
    <message>
        <source>World built: not balanced; it misses: %1.</source>
        <translation>Świat zbudowany: niewyważony; nie spełnia: %1.</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Build World</source>
        <translation>Zbuduj świat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Seed and balance</source>
        <translation>Ziarno i równowaga</translation>
    </message>
    <message>
        <source>Balanced builds</source>
        <translation>Wyważone światy</translation>
    </message>
    <message>
        <source>A balanced world meets</source>
        <translation>Wyważony świat spełnia</translation>
    </message>
    <message>
        <source>Worlds to try at most</source>
        <translation>Najwyżej tyle światów</translation>
    </message>
    <message>
        <source>Seats in the opening</source>
        <translation>Miejsca przy rozstawieniu</translation>
    </message>
    <message>
        <source>Rearrange a near miss until it passes</source>
        <translation>Przestawiaj prawie pasujący świat, aż spełni</translation>
    </message>
    <message>
        <source>Settings text and files</source>
        <translation>Tekst ustawień i pliki</translation>
    </message>
    <message>
        <source>Save Settings…</source>
        <translation>Zapisz ustawienia…</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Otwórz ustawienia…</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Przywróć ustawienia</translation>
    </message>
    <message>
        <source>Show balance marks on the board</source>
        <translation>Pokaż znaczniki równowagi na planszy</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save World Code…</source>
        <translation>Zapisz kod świata…</translation>
    </message>
    <message>
        <source>Open File…</source>
        <translation>Otwórz plik…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>as on this screen</source>
        <translation>jak na tym ekranie</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Initial islands, die</source>
        <translation>Pierwsze wyspy, kość</translation>
    </message>
    <message>
        <source>Initial islands, extra die</source>
        <translation>Pierwsze wyspy, druga kość</translation>
    </message>
    <message>
        <source>Initial islands, bonus</source>
        <translation>Pierwsze wyspy, dodatek</translation>
    </message>
    <message>
        <source>Remaining islands, bonus</source>
        <translation>Dalsze wyspy, dodatek</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>Na pewno przywrócić wszystkie ustawienia domyślne?</translation>
    </message>
    <message>
        <source>This text is %1 characters long; a world code or link is never longer than %2.</source>
        <translation>Ten tekst ma %1 znaków; kod świata ani link nie jest nigdy dłuższy niż %2.</translation>
    </message>
    <message>
        <source>This world code is damaged or incomplete: it ends before the world does, or holds values no world has. Check that the whole link was copied.</source>
        <translation>Ten kod świata jest uszkodzony lub niepełny: kończy się przed końcem świata albo ma wartości, jakich nie ma żaden świat. Sprawdź, czy skopiowano cały link.</translation>
    </message>
    <message>
        <source>Building…</source>
        <translation>Budowanie…</translation>
    </message>
    <message>
        <source>Stopped; the board shown is as it was.</source>
        <translation>Zatrzymano; plansza jest taka jak była.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295, or empty.</source>
        <translation>Ziarno musi być liczbą całkowitą od 0 do 4294967295 albo puste.</translation>
    </message>
    <message>
        <source>Seed %1. The link to build it again: %2</source>
        <translation>Ziarno %1. Link, by zbudować go ponownie: %2</translation>
    </message>
    <message>
        <source>Built from the link&apos;s settings and seed; the link below opens this very world.</source>
        <translation>Zbudowany z ustawień i ziarna linku; link poniżej otwiera dokładnie ten świat.</translation>
    </message>
    <message>
        <source>This settings text is %1 characters long; a settings text is never longer than %2.</source>
        <translation>Ten tekst ustawień ma %1 znaków; tekst ustawień nie jest nigdy dłuższy niż %2.</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>Jak przewiduje plansza (4 lub 6)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>As the browser sets it</source>
        <translation>Jak w przeglądarce</translation>
    </message>
    <message>
        <source>Preset Configurations</source>
        <translation>Gotowe ustawienia</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Ustawienie</translation>
    </message>
    <message>
        <source>Board Settings</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>Ląd i morze</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Porty</translation>
    </message>
    <message>
        <source>Build Settings</source>
        <translation>Ustawienia budowy</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Halvane Classic, base game</source>
        <translation>Halvane Classic, podstawa</translation>
    </message>
    <message>
        <source>Halvane Classic, 5-6 players</source>
        <translation>Halvane Classic, 5–6 graczy</translation>
    </message>
    <message>
        <source>Halvane Tides, base game</source>
        <translation>Halvane Tides, podstawa</translation>
    </message>
    <message>
        <source>Halvane Tides, 5-6 players</source>
        <translation>Halvane Tides, 5–6 graczy</translation>
    </message>
    <message>
        <source>Halvane Keeps, base game</source>
        <translation>Halvane Keeps, podstawa</translation>
    </message>
    <message>
        <source>Halvane Keeps, 5-6 players</source>
        <translation>Halvane Keeps, 5–6 graczy</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>Pula lądu</translation>
    </message>
    <message>
        <source>Pastures</source>
        <translation>Pastwiska</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Góry</translation>
    </message>
    <message>
        <source>Forests</source>
        <translation>Lasy</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>Wzgórza</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Pola</translation>
    </message>
    <message>
        <source>Goldmines</source>
        <translation>Kopalnie złota</translation>
    </message>
    <message>
        <source>Deserts</source>
        <translation>Pustynie</translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation>Pula liczb</translation>
    </message>
    <message>
        <source>Chips 2</source>
        <translation>Żetony 2</translation>
    </message>
    <message>
        <source>Chips 3</source>
        <translation>Żetony 3</translation>
    </message>
    <message>
        <source>Chips 4</source>
        <translation>Żetony 4</translation>
    </message>
    <message>
        <source>Chips 5</source>
        <translation>Żetony 5</translation>
    </message>
    <message>
        <source>Chips 6</source>
        <translation>Żetony 6</translation>
    </message>
    <message>
        <source>Chips 8</source>
        <translation>Żetony 8</translation>
    </message>
    <message>
        <source>Chips 9</source>
        <translation>Żetony 9</translation>
    </message>
    <message>
        <source>Chips 10</source>
        <translation>Żetony 10</translation>
    </message>
    <message>
        <source>Chips 11</source>
        <translation>Żetony 11</translation>
    </message>
    <message>
        <source>Chips 12</source>
        <translation>Żetony 12</translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation>Pula portów</translation>
    </message>
    <message>
        <source>Sheep ports</source>
        <translation>Porty wełny</translation>
    </message>
    <message>
        <source>Ore ports</source>
        <translation>Porty rudy</translation>
    </message>
    <message>
        <source>Wood ports</source>
        <translation>Porty drewna</translation>
    </message>
    <message>
        <source>Clay ports</source>
        <translation>Porty gliny</translation>
    </message>
    <message>
        <source>Wheat ports</source>
        <translation>Porty zboża</translation>
    </message>
    <message>
        <source>3:1 ports</source>
        <translation>Porty 3:1</translation>
    </message>
    <message>
        <source>It read: “%1”</source>
        <translation>Odczytano: „%1”</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Ziarno</translation>
    </message>
    <message>
        <source>(empty: a new one each build)</source>
        <translation>(puste: nowe przy każdej budowie)</translation>
    </message>
    <message>
        <source>random</source>
        <translation>losowe</translation>
    </message>
    <message>
        <source>Works offline once loaded. No cookies, no tracking: the world lives in the link.</source>
        <translation>Po wczytaniu działa bez sieci. Bez ciasteczek i śledzenia: świat mieści się w linku.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Rozkładanie</translation>
    </message>
    <message>
        <source>Lay it out</source>
        <translation>Układaj</translation>
    </message>
    <message>
        <source>One row at a time</source>
        <translation>Rząd po rzędzie</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Krok %1 z %2</translation>
    </message>
    <message>
        <source>None of the link&apos;s settings could be read, so the default settings were used with its seed; the link below opens this very world.</source>
        <translation>Żadnego ustawienia z linku nie dało się odczytać, więc użyto domyślnych ustawień z jego ziarnem; link poniżej otwiera dokładnie ten świat.</translation>
    </message>
    <message>
        <source>Balanced: meets every chosen criterion.</source>
        <translation>Wyważony: spełnia każde wybrane kryterium.</translation>
    </message>
    <message numerus="yes">
        <source>Not balanced: misses %1 of %n criteria.</source>
        <translation>
            <numerusform>Niewyważony: nie spełnia %1 z %n kryterium.</numerusform>
            <numerusform>Niewyważony: nie spełnia %1 z %n kryteriów.</numerusform>
            <numerusform>Niewyważony: nie spełnia %1 z %n kryteriów.</numerusform>
        </translation>
    </message>
    <message>
        <source>seat</source>
        <translation>miejsce</translation>
    </message>
    <message>
        <source>pips</source>
        <translation>kropki</translation>
    </message>
    <message>
        <source>corners</source>
        <translation>skrzyżowania</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>surowiec</translation>
    </message>
    <message>
        <source>hexes</source>
        <translation>heksy</translation>
    </message>
    <message>
        <source>chips</source>
        <translation>żetony</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwone</translation>
    </message>
    <message>
        <source>group</source>
        <translation>grupa</translation>
    </message>
    <message>
        <source>pip spread</source>
        <translation>rozrzut kropek</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>najlepsze skrzyżowanie</translation>
    </message>
    <message>
        <source>least inland corner</source>
        <translation>najsłabsze skrzyżowanie w głębi lądu</translation>
    </message>
    <message>
        <source>numbers repeated on a resource</source>
        <translation>liczby powtórzone na surowcu</translation>
    </message>
    <message>
        <source>seat spread</source>
        <translation>rozrzut miejsc</translation>
    </message>
    <message>
        <source>neighbouring chips</source>
        <translation>sąsiednie żetony</translation>
    </message>
    <message>
        <source>unfair harbours</source>
        <translation>niesprawiedliwe porty</translation>
    </message>
    <message>
        <source>equal</source>
        <translation>równe</translation>
    </message>
    <message>
        <source>2 and 12:</source>
        <translation>2 i 12:</translation>
    </message>
    <message>
        <source>Drawing the board…</source>
        <translation>Rysowanie planszy…</translation>
    </message>
    <message>
        <source>Show it</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Keep this board</source>
        <translation>Zostaw tę planszę</translation>
    </message>
    <message>
        <source>The best so far misses: %1.</source>
        <translation>Najlepszy dotąd nie spełnia: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n worlds tried.</source>
        <translation>
            <numerusform>Sprawdzono %1 z %n świata.</numerusform>
            <numerusform>Sprawdzono %1 z %n światów.</numerusform>
            <numerusform>Sprawdzono %1 z %n światów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Fit the board</source>
        <translation>Dopasuj planszę</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Świat</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panele</translation>
    </message>
    <message>
        <source>Settings text</source>
        <translation>Tekst ustawień</translation>
    </message>
    <message>
        <source>(as hexwright-cli settings and settings files hold it; paste one to set every control)</source>
        <translation>(tak jak zapisują go hexwright-cli settings i pliki ustawień; wklej go, by ustawić każdą kontrolkę)</translation>
    </message>
    <message>
        <source>Link to this world</source>
        <translation>Link do tego świata</translation>
    </message>
    <message>
        <source>World code</source>
        <translation>Kod świata</translation>
    </message>
    <message>
        <source>(or a link to a world)</source>
        <translation>(albo link do świata)</translation>
    </message>
    <message>
        <source>This link is far too long to be a Hexwright link.</source>
        <translation>Ten link jest o wiele za długi jak na link Hexwright.</translation>
    </message>
    <message>
        <source>This link is damaged: it holds a broken %-escape.</source>
        <translation>Ten link jest uszkodzony: zawiera błędną sekwencję %.</translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this page reads format %2.</source>
        <translation>Ten link utworzyła nowsza wersja Hexwright (format %1); ta strona czyta format %2.</translation>
    </message>
    <message>
        <source>The world code in this link is too long to be a world.</source>
        <translation>Kod świata w tym linku jest za długi jak na świat.</translation>
    </message>
    <message>
        <source>The seed in this build link must be a whole number from 0 to 4294967295.</source>
        <translation>Ziarno w tym linku budowy musi być liczbą całkowitą od 0 do 4294967295.</translation>
    </message>
    <message>
        <source>The preset in this build link must be 0 to 7.</source>
        <translation>Ustawienie w tym linku budowy musi wynosić od 0 do 7.</translation>
    </message>
    <message>
        <source>The method in this build link must be 0 to 3.</source>
        <translation>Metoda w tym linku budowy musi wynosić od 0 do 3.</translation>
    </message>
    <message>
        <source>The tries in this build link must be a whole number.</source>
        <translation>Liczba prób w tym linku budowy musi być liczbą całkowitą.</translation>
    </message>
    <message>
        <source>This link holds neither a world nor a build.</source>
        <translation>Ten link nie zawiera ani świata, ani budowy.</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <translation>Kod QR linku</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>NIE SPEŁNIA</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>spełnia</translation>
    </message>
    <message>
        <source>balanced: yes</source>
        <translation>zrównoważony: tak</translation>
    </message>
    <message>
        <source>balanced: no</source>
        <translation>zrównoważony: nie</translation>
    </message>
    <message>
        <source>%1, bound</source>
        <translation>%1, granica</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (B).</source>
        <translation>Buduje nowy świat z tymi ustawieniami (B).</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Typ pliku</translation>
    </message>
    <message>
        <source>Press B to build a new world (while no text box has the focus).</source>
        <translation>Naciśnij B, aby zbudować nowy świat (gdy żadne pole tekstowe nie jest aktywne).</translation>
    </message>
</context>
<context>
    <name>PoolShortage</name>
    <message numerus="yes">
        <source>The land pool is too small by %n tile(s). Either increase the number of lands in the land pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>W puli lądu brakuje %n pola. Dodaj tereny do puli lądu albo użyj mniej pól lądu.</numerusform>
            <numerusform>W puli lądu brakuje %n pól. Dodaj tereny do puli lądu albo użyj mniej pól lądu.</numerusform>
            <numerusform>W puli lądu brakuje %n pól. Dodaj tereny do puli lądu albo użyj mniej pól lądu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The number pool is too small by %n chip(s). Either increase the number of numbers in the number pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>W puli liczb brakuje %n żetonu. Dodaj żetony liczb do puli liczb albo użyj mniej pól lądu.</numerusform>
            <numerusform>W puli liczb brakuje %n żetonów. Dodaj żetony liczb do puli liczb albo użyj mniej pól lądu.</numerusform>
            <numerusform>W puli liczb brakuje %n żetonów. Dodaj żetony liczb do puli liczb albo użyj mniej pól lądu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The port pool is too small by %n piece(s). Either increase the number of ports in the port pool, or decrease the number of ports to be used.</source>
        <translation>
            <numerusform>W puli portów brakuje %n elementu. Dodaj porty do puli portów albo użyj mniej portów.</numerusform>
            <numerusform>W puli portów brakuje %n elementów. Dodaj porty do puli portów albo użyj mniej portów.</numerusform>
            <numerusform>W puli portów brakuje %n elementów. Dodaj porty do puli portów albo użyj mniej portów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are not enough sea hexes to fill all of the empty spaces. Please increase the number of land tiles used by at least %n.</source>
        <translation>
            <numerusform>Za mało heksów morza, by wypełnić wszystkie puste miejsca. Zwiększ liczbę użytych pól lądu o co najmniej %n.</numerusform>
            <numerusform>Za mało heksów morza, by wypełnić wszystkie puste miejsca. Zwiększ liczbę użytych pól lądu o co najmniej %n.</numerusform>
            <numerusform>Za mało heksów morza, by wypełnić wszystkie puste miejsca. Zwiększ liczbę użytych pól lądu o co najmniej %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>The profile %1 is larger than any profile Hexwright writes, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>Profil %1 jest większy niż jakikolwiek profil zapisywany przez Hexwright, więc Hexwright startuje z ustawieniami domyślnymi i zostawia go bez zmian.</translation>
    </message>
    <message>
        <source>The profile %1 is not a file but a pipe or a device, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>Profil %1 nie jest plikiem, lecz potokiem lub urządzeniem, więc Hexwright startuje z ustawieniami domyślnymi i zostawia go bez zmian.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Random Tiles</source>
        <translation>Losowe pola</translation>
    </message>
    <message>
        <source>Dice Islands</source>
        <translation>Wyspy z kości</translation>
    </message>
    <message>
        <source>Terrain Generator</source>
        <translation>Generator terenu</translation>
    </message>
    <message>
        <source>Rivers</source>
        <translation>Rzeki</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnio</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Od razu</translation>
    </message>
    <message>
        <source>Any Combination</source>
        <translation>Dowolnie</translation>
    </message>
    <message>
        <source>No Red Near Other Red</source>
        <translation>Czerwone osobno</translation>
    </message>
    <message>
        <source>No Same or Red Adjacent</source>
        <translation>Równe i czerwone osobno</translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation>Pierwsze wyspy:</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>Dalsze wyspy:</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>Liczba wysp:</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>Najmniejsza wyspa:</translation>
    </message>
    <message>
        <source>Maximum World Size</source>
        <translation>Największy świat</translation>
    </message>
    <message>
        <source>Sea Tiles: %1</source>
        <translation>Morze: %1</translation>
    </message>
    <message>
        <source>Land Tiles: %1</source>
        <translation>Ląd: %1</translation>
    </message>
    <message>
        <source>Hill Factor: %1</source>
        <translation>Pagórkowatość: %1</translation>
    </message>
    <message>
        <source>32 Hexes (Rectangle)</source>
        <translation>32 pola (prostokąt)</translation>
    </message>
    <message>
        <source>39 Hexes (Rectangle)</source>
        <translation>39 pól (prostokąt)</translation>
    </message>
    <message>
        <source>46 Hexes (Rectangle)</source>
        <translation>46 pól (prostokąt)</translation>
    </message>
    <message>
        <source>53 Hexes (Rectangle)</source>
        <translation>53 pola (prostokąt)</translation>
    </message>
    <message>
        <source>60 Hexes (Rectangle)</source>
        <translation>60 pól (prostokąt)</translation>
    </message>
    <message>
        <source>67 Hexes (Rectangle)</source>
        <translation>67 pól (prostokąt)</translation>
    </message>
    <message>
        <source>19 Hexes (Hexagon + Water)</source>
        <translation>19 pól (heksagon + woda)</translation>
    </message>
    <message>
        <source>30 Hexes (Hexagon + Water)</source>
        <translation>30 pól (heksagon + woda)</translation>
    </message>
    <message>
        <source>36 Hexes (Hexagon + Barbarians)</source>
        <translation>36 pól (heksagon + barbarzyńcy)</translation>
    </message>
    <message>
        <source>37 Hexes (Hexagon)</source>
        <translation>37 pól (heksagon)</translation>
    </message>
    <message>
        <source>38 Hexes (Hexagon + Peninsula)</source>
        <translation>38 pól (heksagon + półwysep)</translation>
    </message>
    <message>
        <source>51 Hexes (Hexagon + Barbarians)</source>
        <translation>51 pól (heksagon + barbarzyńcy)</translation>
    </message>
    <message>
        <source>52 Hexes (Hexagon)</source>
        <translation>52 pola (heksagon)</translation>
    </message>
    <message>
        <source>53 Hexes (Hexagon + Peninsula)</source>
        <translation>53 pola (heksagon + półwysep)</translation>
    </message>
</context>
<context>
    <name>ShareStrip</name>
    <message>
        <source>Scan to open this world</source>
        <translation>Zeskanuj, by otworzyć ten świat</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Share Link</source>
        <translation>Link do udostępnienia</translation>
    </message>
    <message>
        <source>Print a &amp;QR code of the share link</source>
        <translation>Wydrukuj kod &amp;QR linku</translation>
    </message>
    <message>
        <source>Print the &amp;setup sheet</source>
        <translation>Wydrukuj &amp;plan rozkładania</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>To jest folder.</translation>
    </message>
</context>
<context>
    <name>WorldVerdict</name>
    <message>
        <source>not a complete world code</source>
        <translation>niepełny kod świata</translation>
    </message>
    <message numerus="yes">
        <source>Not a finished world: %n hexes carry chips no build gives them.</source>
        <translation>
            <numerusform>Niedokończony świat: %n heks ma żeton, którego nie daje żadna budowa.</numerusform>
            <numerusform>Niedokończony świat: %n heksy mają żetony, których nie daje żadna budowa.</numerusform>
            <numerusform>Niedokończony świat: %n heksów ma żetony, których nie daje żadna budowa.</numerusform>
        </translation>
    </message>
    <message>
        <source>not a finished world</source>
        <translation>niedokończony świat</translation>
    </message>
    <message>
        <source>Not a complete world code: these are the figures of what it decoded to.</source>
        <translation>Niepełny kod świata: to liczby tego, co z niego odczytano.</translation>
    </message>
    <message>
        <source> Rearranged: chips, tiles and harbours were moved to meet the criteria.</source>
        <translation> Przestawiony: żetony, pola i porty przesunięto, by spełnić kryteria.</translation>
    </message>
    <message>
        <source>balanced, rearranged</source>
        <translation>wyważony, przestawiony</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>wyważony</translation>
    </message>
    <message>
        <source>Fair: every chosen criterion is met.</source>
        <translation>Sprawiedliwy: spełnia każde wybrane kryterium.</translation>
    </message>
    <message>
        <source>Not fair. Missed: %1.</source>
        <translation>Niesprawiedliwy. Nie spełnia: %1.</translation>
    </message>
    <message>
        <source>building...</source>
        <translation>budowanie...</translation>
    </message>
    <message numerus="yes">
        <source>%n hexes of the board are empty</source>
        <translation>
            <numerusform>%n heks planszy jest pusty</numerusform>
            <numerusform>%n heksy planszy są puste</numerusform>
            <numerusform>%n heksów planszy jest pustych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harbours face no land</source>
        <translation>
            <numerusform>%n port nie przylega do lądu</numerusform>
            <numerusform>%n porty nie przylegają do lądu</numerusform>
            <numerusform>%n portów nie przylega do lądu</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a finished world: %1. No build leaves a board so.</source>
        <translation>Niedokończony świat: %1. Żadna budowa nie zostawia tak planszy.</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> oraz </translation>
    </message>
    <message>
        <source>no world yet</source>
        <translation>brak świata</translation>
    </message>
    <message>
        <source>No world yet: build one, or load a world code.</source>
        <translation>Jeszcze nie ma świata: zbuduj go albo wczytaj kod świata.</translation>
    </message>
</context>
<context>
    <name>hexwright::CAboutDlg</name>
    <message>
        <source>About Hexwright</source>
        <translation>O programie Hexwright</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Strona:</translation>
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
        <translation>Wyważone światy</translation>
    </message>
    <message>
        <source>&amp;Build only balanced worlds</source>
        <translation>&amp;Buduj tylko wyważone światy</translation>
    </message>
    <message>
        <source>A balanced world has</source>
        <translation>Wyważony świat ma</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>Jak przewiduje plansza (4 lub 6)</translation>
    </message>
    <message>
        <source>&amp;Seats in the opening:</source>
        <translation>&amp;Miejsca przy rozstawieniu:</translation>
    </message>
    <message>
        <source>&amp;Rearrange the nearest world when none of the first passes</source>
        <translation>&amp;Przestaw najbliższy świat, gdy żaden z pierwszych nie pasuje</translation>
    </message>
    <message>
        <source>&amp;Worlds to try at most:</source>
        <translation>Najwyżej tyle ś&amp;wiatów:</translation>
    </message>
    <message>
        <source>Build World tries worlds until one meets every criterion ticked below.</source>
        <translation>Zbuduj świat próbuje światów, aż któryś spełni każde zaznaczone niżej kryterium.</translation>
    </message>
    <message>
        <source>How many players take two corners each in the opening, whose seat spread is judged and whose corners the board numbers.</source>
        <translation>Ilu graczy bierze przy rozstawieniu po dwa skrzyżowania; ocenia się ich rozrzut, a plansza numeruje ich skrzyżowania.</translation>
    </message>
    <message>
        <source>When the first worlds tried all miss, the nearest one has its chips, tiles and harbours swapped about until it passes.</source>
        <translation>Gdy wszystkie pierwsze światy nie spełniają kryteriów, w najbliższym zamienia się żetony, pola i porty, aż spełni.</translation>
    </message>
    <message>
        <source>The search gives up after this many worlds and shows the nearest.</source>
        <translation>Wyszukiwanie kończy się po tylu światach i pokazuje najbliższy.</translation>
    </message>
    <message>
        <source>Keep these criteria.</source>
        <translation>Zachowaj te kryteria.</translation>
    </message>
    <message>
        <source>Leave the criteria as they were.</source>
        <translation>Zostaw kryteria bez zmian.</translation>
    </message>
    <message>
        <source>No two neighbouring hexes both carry a red 6 or 8, the likeliest rolls.</source>
        <translation>Żadne dwa sąsiednie heksy nie mają obu czerwonych 6 lub 8, najczęstszych rzutów.</translation>
    </message>
    <message>
        <source>No two neighbouring hexes carry the same number.</source>
        <translation>Żadne dwa sąsiednie heksy nie mają tej samej liczby.</translation>
    </message>
    <message>
        <source>No 2 and 12, the rarest rolls, on neighbouring hexes.</source>
        <translation>Żadnych 2 i 12, najrzadszych rzutów, na sąsiednich heksach.</translation>
    </message>
    <message>
        <source>The most hexes of one terrain that touch one another in one patch.</source>
        <translation>Najwięcej heksów jednego terenu stykających się w jednym skupisku.</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest: the smaller, the fairer the trade.</source>
        <translation>Najwięcej kropek surowca minus najmniej: im mniej, tym uczciwszy handel.</translation>
    </message>
    <message>
        <source>The pips of the three hexes that meet at the best corner, what the strongest start earns.</source>
        <translation>Kropki trzech heksów przy najlepszym skrzyżowaniu, czyli to, co daje najmocniejszy start.</translation>
    </message>
    <message>
        <source>No 2:1 harbour beside a red chip of its own resource, which would trade the likeliest income at the best rate.</source>
        <translation>Żaden port 2:1 obok czerwonego żetonu własnego surowca, który wymieniałby najpewniejszy dochód po najlepszym kursie.</translation>
    </message>
    <message>
        <source>Every corner of three land hexes earns at least this many pips, so that no inland start is worthless.</source>
        <translation>Każde skrzyżowanie trzech heksów lądu daje co najmniej tyle kropek, by żaden start w głębi lądu nie był bezwartościowy.</translation>
    </message>
    <message>
        <source>The hexes of one resource all carry different numbers.</source>
        <translation>Heksy jednego surowca mają różne liczby.</translation>
    </message>
    <message>
        <source>The pips of the best seat&apos;s two opening corners minus the worst seat&apos;s, with the seats choosing in snake order.</source>
        <translation>Kropki dwóch skrzyżowań startowych najlepszego miejsca minus najgorszego, gdy miejsca wybierają w kolejności węża.</translation>
    </message>
</context>
<context>
    <name>hexwright::CConfigTabCtrl</name>
    <message>
        <source>Sets</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>Ląd</translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation>Porty</translation>
    </message>
</context>
<context>
    <name>hexwright::CMainDlg</name>
    <message>
        <source>Looking for a balanced world...</source>
        <translation>Szukanie wyważonego świata...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>It meets every criterion.</source>
        <translation>Spełnia każde kryterium.</translation>
    </message>
    <message>
        <source>It misses: %1.</source>
        <translation>Nie spełnia: %1.</translation>
    </message>
    <message>
        <source>Stopped after %1 worlds. Show the best one found? %2</source>
        <translation>Zatrzymano po %1 światach. Pokazać najlepszy znaleziony? %2</translation>
    </message>
    <message>
        <source>None of the %1 worlds tried meets every criterion. This one misses: %2.</source>
        <translation>Żaden z %1 sprawdzonych światów nie spełnia wszystkich kryteriów. Ten nie spełnia: %2.</translation>
    </message>
    <message>
        <source>Halvane World Codes (*.hwc)</source>
        <translation>Kody światów Halvane (*.hwc)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Hexwright Settings (*.hws)</source>
        <translation>Ustawienia Hexwright (*.hws)</translation>
    </message>
    <message>
        <source>Could not save the file: </source>
        <translation>Nie udało się zapisać pliku: </translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>Na pewno przywrócić wszystkie ustawienia domyślne?</translation>
    </message>
    <message>
        <source>Could not open the file: </source>
        <translation>Nie udało się otworzyć pliku: </translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Nie udało się zapisać pliku %1.</translation>
    </message>
    <message>
        <source>No printer is available; print to a PDF file instead.</source>
        <translation>Brak drukarki; wydrukuj do pliku PDF.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job.</source>
        <translation>Drukarka %1 nie przyjęła zadania.</translation>
    </message>
    <message>
        <source>Could not print the world image.
</source>
        <translation>Nie udało się wydrukować obrazu świata.
</translation>
    </message>
    <message numerus="yes">
        <source>Saving to an image requires the %1 image writer(s) of the Qt image plugins, which could not be found. You can download them with your system&apos;s Qt packages. Would you like to go to the download page now?</source>
        <translation>
            <numerusform>Zapis obrazu wymaga modułu zapisu %1 z wtyczek obrazów Qt, którego nie znaleziono. Można go pobrać z pakietami Qt systemu. Przejść teraz na stronę pobierania?</numerusform>
            <numerusform>Zapis obrazu wymaga modułów zapisu %1 z wtyczek obrazów Qt, których nie znaleziono. Można je pobrać z pakietami Qt systemu. Przejść teraz na stronę pobierania?</numerusform>
            <numerusform>Zapis obrazu wymaga modułów zapisu %1 z wtyczek obrazów Qt, których nie znaleziono. Można je pobrać z pakietami Qt systemu. Przejść teraz na stronę pobierania?</numerusform>
        </translation>
    </message>
    <message>
        <source>JPEG (*.jpg)</source>
        <translation>JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Mapa bitowa Windows (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save the image: </source>
        <translation>Nie udało się zapisać obrazu: </translation>
    </message>
    <message>
        <source>Portable Network Graphics, 4 times larger (*.png)</source>
        <translation>Portable Network Graphics, 4 razy większy (*.png)</translation>
    </message>
    <message>
        <source>There is no world yet: build one, or load a world code.</source>
        <translation>Jeszcze nie ma świata: zbuduj go albo wczytaj kod świata.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 values in this settings file could not be read and took their defaults.</source>
        <translation>
            <numerusform>%n z %1 wartości tego pliku ustawień nie dała się odczytać i przyjęła domyślną.</numerusform>
            <numerusform>%n z %1 wartości tego pliku ustawień nie dały się odczytać i przyjęły domyślne.</numerusform>
            <numerusform>%n z %1 wartości tego pliku ustawień nie dało się odczytać i przyjęło domyślne.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are not enough sea hexes to fill all of the empty spaces, and the land and number pools cannot give the land tiles that would take their place. Choose a smaller board, or add sets or pieces to the pools.</source>
        <translation>Za mało heksów morza, by wypełnić wszystkie puste miejsca, a pule lądu i liczb nie dadzą pól lądu, które by je zastąpiły. Wybierz mniejszą planszę albo dodaj gry lub elementy do pul.</translation>
    </message>
    <message>
        <source>Set the land tiles to %1, so that the sea of the sets fills the board, and build?</source>
        <translation>Ustawić ląd na %1 pól, by morze z posiadanych gier wypełniło planszę, i zbudować?</translation>
    </message>
    <message>
        <source>Hexwright world</source>
        <translation>Świat Hexwright</translation>
    </message>
</context>
<context>
    <name>hexwright::CSetupDlg</name>
    <message>
        <source>Setup Sheet</source>
        <translation>Plan rozkładania</translation>
    </message>
    <message>
        <source>One &amp;row at a time</source>
        <translation>&amp;Rząd po rzędzie</translation>
    </message>
    <message>
        <source>&amp;Lay It Out</source>
        <translation>&amp;Układaj</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Gotowe</translation>
    </message>
    <message>
        <source>Building a world...</source>
        <translation>Budowanie świata...</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Krok %1 z %2</translation>
    </message>
</context>
<context>
    <name>hexwright::CStatisticsDlg</name>
    <message>
        <source>Seat</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Pips</source>
        <translation>Kropki</translation>
    </message>
    <message>
        <source>First corner</source>
        <translation>Pierwsze skrzyżowanie</translation>
    </message>
    <message>
        <source>Second corner</source>
        <translation>Drugie skrzyżowanie</translation>
    </message>
    <message>
        <source>World Statistics</source>
        <translation>Statystyki świata</translation>
    </message>
    <message>
        <source>Opening (snake order)</source>
        <translation>Rozstawienie (kolejność węża)</translation>
    </message>
    <message>
        <source>Marks on the board:</source>
        <translation>Znaczniki na planszy:</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>najlepsze skrzyżowanie</translation>
    </message>
    <message>
        <source>other high corners</source>
        <translation>inne mocne skrzyżowania</translation>
    </message>
    <message>
        <source>unfair harbour</source>
        <translation>niesprawiedliwy port</translation>
    </message>
    <message>
        <source>A disc&apos;s figure is the corner&apos;s value in pips, not a number chip.</source>
        <translation>Liczba na krążku to wartość skrzyżowania w kropkach, nie żeton liczby.</translation>
    </message>
    <message>
        <source>Pip spread: %1</source>
        <translation>Rozrzut kropek: %1</translation>
    </message>
    <message>
        <source>Best corner: %1</source>
        <translation>Najlepsze skrzyżowanie: %1</translation>
    </message>
    <message>
        <source>Neighbouring chips: %1 red, %2 equal, %3 of 2 and 12</source>
        <translation>Sąsiednie żetony: %1 czerwone, %2 równe, %3 z 2 i 12</translation>
    </message>
    <message>
        <source>Unfair harbours: %1</source>
        <translation>Niesprawiedliwe porty: %1</translation>
    </message>
    <message>
        <source>Seat spread: %1</source>
        <translation>Rozrzut miejsc: %1</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Surowiec</translation>
    </message>
    <message>
        <source>Hexes</source>
        <translation>Heksy</translation>
    </message>
    <message>
        <source>Hexes of this terrain on the board.</source>
        <translation>Heksy tego terenu na planszy.</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>Żetony</translation>
    </message>
    <message>
        <source>Hexes of this terrain that carry a number chip.</source>
        <translation>Heksy tego terenu z żetonem liczby.</translation>
    </message>
    <message>
        <source>The dots on its chips: how many of the 36 rolls of two dice pay this resource. A 6 or 8 has 5, a 2 or 12 has 1.</source>
        <translation>Kropki na jego żetonach: ile z 36 rzutów dwiema kośćmi daje ten surowiec. 6 lub 8 ma 5, 2 lub 12 ma 1.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwone</translation>
    </message>
    <message>
        <source>Its chips showing a red 6 or 8, the likeliest rolls.</source>
        <translation>Jego żetony z czerwoną 6 lub 8, najczęstszymi rzutami.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>The most hexes of this terrain that touch one another in one patch.</source>
        <translation>Najwięcej heksów tego terenu stykających się w jednym skupisku.</translation>
    </message>
    <message>
        <source>Share of pips</source>
        <translation>Udział kropek</translation>
    </message>
    <message>
        <source>Its pips against the resource with the most.</source>
        <translation>Jego kropki wobec surowca, który ma ich najwięcej.</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest, among those on the board: the smaller, the fairer the trade.</source>
        <translation>Najwięcej kropek surowca minus najmniej, spośród tych na planszy: im mniej, tym uczciwszy handel.</translation>
    </message>
    <message>
        <source>A corner&apos;s value is the pips of the three hexes that meet there, what a settlement on it earns: the best corner is the strongest start.</source>
        <translation>Wartość skrzyżowania to kropki trzech stykających się tam heksów, czyli to, co da na nim osada: najlepsze skrzyżowanie to najmocniejszy start.</translation>
    </message>
    <message>
        <source>Pairs of neighbouring hexes whose chips are both red, the same number, or a 2 and a 12.</source>
        <translation>Pary sąsiednich heksów, których żetony są oba czerwone, mają tę samą liczbę albo są 2 i 12.</translation>
    </message>
    <message>
        <source>2:1 harbours beside a red chip of their own resource, which trade the likeliest income at the best rate.</source>
        <translation>Porty 2:1 obok czerwonego żetonu własnego surowca, które wymieniają najpewniejszy dochód po najlepszym kursie.</translation>
    </message>
    <message>
        <source>(point at a seat or a corner to light it on the board)</source>
        <translation>(wskaż miejsce lub skrzyżowanie, by podświetlić je na planszy)</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours (point at one to light it on the board):</source>
        <translation>Najlepsze skrzyżowania i niesprawiedliwe porty (wskaż, by podświetlić na planszy):</translation>
    </message>
    <message>
        <source>a seat&apos;s opening corner</source>
        <translation>skrzyżowanie startowe miejsca</translation>
    </message>
</context>
</TS>
