<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BoardPlaces</name>
    <message>
        <source>corner %1</source>
        <translation>kruispunt %1</translation>
    </message>
    <message>
        <source>unfair %1</source>
        <translation>oneerlijk: %1</translation>
    </message>
</context>
<context>
    <name>ControlTips</name>
    <message>
        <source>The pieces at hand: the sets you own, and the tiles, chips and ports a build may draw from them.</source>
        <translation>Het materiaal dat je hebt: je dozen en de tegels, fiches en havens die een bouw daaruit mag nemen.</translation>
    </message>
    <message>
        <source>Ready-made settings for common boards: choosing one sets the size, the land and sea, the ports and the pools.</source>
        <translation>Kant-en-klare instellingen voor gangbare borden: een keuze zet grootte, land en zee, havens en voorraden.</translation>
    </message>
    <message>
        <source>The board&apos;s shape and size: rectangles 9 to 19 hexes wide and hexagons of several sizes, as the sets at hand allow.</source>
        <translation>Vorm en grootte van het bord: rechthoeken van 9 tot 19 vakken breed en zeshoeken van verschillende grootte, voor zover je dozen reiken.</translation>
    </message>
    <message>
        <source>How the board&apos;s hexes split into land and sea: left for more sea, right for more land, within what the size and the pools allow.</source>
        <translation>Hoe de vakken over land en zee verdeeld worden: links meer zee, rechts meer land, binnen wat grootte en voorraden toestaan.</translation>
    </message>
    <message>
        <source>How many ports go round the coast, from none to what the port pool holds.</source>
        <translation>Hoeveel havens langs de kust liggen, van geen tot alle uit de havenvoorraad.</translation>
    </message>
    <message>
        <source>How the land is laid: Random Tiles scatters it, Dice Islands grows islands of rolled sizes, Terrain Generator raises it from a height map, Rivers splits it into islands.</source>
        <translation>Hoe het land gelegd wordt: Willekeurige tegels strooit het uit, Dobbeleilanden laat eilanden van gegooide grootte groeien, Terreingenerator heft het uit een hoogtekaart, Rivieren splitst het in eilanden.</translation>
    </message>
    <message>
        <source>How a build is shown: Slow, Medium and Fast let you watch the world being laid, Instant shows it finished.</source>
        <translation>Hoe een bouw getoond wordt: bij Langzaam, Gemiddeld en Snel zie je de wereld ontstaan, Direct toont hem klaar.</translation>
    </message>
    <message>
        <source>How many islands Dice Islands starts with: 1 to 6.</source>
        <translation>Met hoeveel eilanden Dobbeleilanden begint: 1 tot 6.</translation>
    </message>
    <message>
        <source>The die rolled for the size of each first island: d2 to d20.</source>
        <translation>De dobbelsteen voor de grootte van elk eerste eiland: d2 tot d20.</translation>
    </message>
    <message>
        <source>A second die added to each first island&apos;s size: none, or d2 to d20.</source>
        <translation>Een tweede dobbelsteen bij de grootte van elk eerste eiland: geen, of d2 tot d20.</translation>
    </message>
    <message>
        <source>Hexes added to each first island&apos;s size: none, or 1 to 10.</source>
        <translation>Vakken bij de grootte van elk eerste eiland: geen, of 1 tot 10.</translation>
    </message>
    <message>
        <source>The die rolled for the size of each later island: d2 to d8.</source>
        <translation>De dobbelsteen voor de grootte van elk later eiland: d2 tot d8.</translation>
    </message>
    <message>
        <source>Hexes added to each later island&apos;s size: none, or 1 to 5.</source>
        <translation>Vakken bij de grootte van elk later eiland: geen, of 1 tot 5.</translation>
    </message>
    <message>
        <source>How rough the Terrain Generator&apos;s height map is, 0 to 100: low gives one smooth mass of land, high many scattered hills.</source>
        <translation>Hoe ruw de hoogtekaart van de Terreingenerator is, 0 tot 100: laag geeft één glad stuk land, hoog veel verspreide heuvels.</translation>
    </message>
    <message>
        <source>How many islands Rivers splits the land into: 2 to 6.</source>
        <translation>In hoeveel eilanden Rivieren het land splitst: 2 tot 6.</translation>
    </message>
    <message>
        <source>The fewest hexes an island of Rivers may have: 1 to 20.</source>
        <translation>Het minste aantal vakken van een eiland van Rivieren: 1 tot 20.</translation>
    </message>
    <message>
        <source>Where number chips may lie: anywhere, with no red 6 or 8 beside another, or with no equal or red numbers side by side.</source>
        <translation>Waar getalfiches mogen liggen: overal, zonder rode 6 of 8 naast elkaar, of zonder gelijke of rode getallen naast elkaar.</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (Ctrl+B).</source>
        <translation>Bouwt een nieuwe wereld met deze instellingen (Ctrl+B).</translation>
    </message>
    <message>
        <source>The world on the board as text: copy it to share the world, or paste a code and press Load Code.</source>
        <translation>De wereld op het bord als tekst: kopieer hem om de wereld te delen, of plak een code en druk op Code laden.</translation>
    </message>
    <message>
        <source>Shows the world whose code is in the box.</source>
        <translation>Toont de wereld waarvan de code in het veld staat.</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 1 or 2.</source>
        <translation>Basisdozen van deze editie: 1 of 2.</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 to 2.</source>
        <translation>Uitbreidingen voor 5-6 spelers van deze editie: 0 tot 2.</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 0 or 1.</source>
        <translation>Basisdozen van deze editie: 0 of 1.</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 or 1.</source>
        <translation>Uitbreidingen voor 5-6 spelers van deze editie: 0 of 1.</translation>
    </message>
    <message>
        <source>How many tiles of this terrain a build may use, from none to all the sets at hand hold.</source>
        <translation>Hoeveel tegels van dit terrein een bouw mag gebruiken, van geen tot alle uit je dozen.</translation>
    </message>
    <message>
        <source>How many chips of this number a build may use, from none to all the sets at hand hold.</source>
        <translation>Hoeveel fiches van dit getal een bouw mag gebruiken, van geen tot alle uit je dozen.</translation>
    </message>
    <message>
        <source>How many ports of this kind a build may use, from none to all the sets at hand hold.</source>
        <translation>Hoeveel havens van deze soort een bouw mag gebruiken, van geen tot alle uit je dozen.</translation>
    </message>
</context>
<context>
    <name>CriterionWords</name>
    <message>
        <source>6 and 8 never neighbours</source>
        <translation>6 en 8 nooit buren</translation>
    </message>
    <message>
        <source>6 and 8 neighbours %1 (none)</source>
        <translation>6 en 8 buren %1 (geen)</translation>
    </message>
    <message>
        <source>Equal numbers never neighbours</source>
        <translation>Gelijke getallen nooit buren</translation>
    </message>
    <message>
        <source>equal neighbours %1 (none)</source>
        <translation>gelijke buren %1 (geen)</translation>
    </message>
    <message>
        <source>2 and 12 never neighbours</source>
        <translation>2 en 12 nooit buren</translation>
    </message>
    <message>
        <source>2 and 12 neighbours %1 (none)</source>
        <translation>2 en 12 buren %1 (geen)</translation>
    </message>
    <message>
        <source>Largest same-terrain group at most</source>
        <translation>Grootste groep van één terrein hoogstens</translation>
    </message>
    <message>
        <source>group %1 (at most %2)</source>
        <translation>groep %1 (hoogstens %2)</translation>
    </message>
    <message>
        <source>Pip spread at most</source>
        <translation>Stippenverschil hoogstens</translation>
    </message>
    <message>
        <source>pip spread %1 (at most %2)</source>
        <translation>stippenverschil %1 (hoogstens %2)</translation>
    </message>
    <message>
        <source>Corner value at most</source>
        <translation>Waarde van een kruispunt hoogstens</translation>
    </message>
    <message>
        <source>corner %1 (at most %2)</source>
        <translation>kruispunt %1 (hoogstens %2)</translation>
    </message>
    <message>
        <source>No 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation>Geen 2:1-haven aan de 6 of 8 van zijn eigen grondstof</translation>
    </message>
    <message>
        <source>unfair harbours %1 (none)</source>
        <translation>oneerlijke havens %1 (geen)</translation>
    </message>
    <message>
        <source>Every inland corner at least</source>
        <translation>Elk kruispunt landinwaarts minstens</translation>
    </message>
    <message>
        <source>inland corner %1 (at least %2)</source>
        <translation>kruispunt landinwaarts %1 (minstens %2)</translation>
    </message>
    <message>
        <source>No number twice on one resource</source>
        <translation>Geen getal twee keer op één grondstof</translation>
    </message>
    <message>
        <source>repeated numbers %1 (none)</source>
        <translation>herhaalde getallen %1 (geen)</translation>
    </message>
    <message>
        <source>Seat spread of the opening at most</source>
        <translation>Verschil tussen plaatsen bij de opstelling hoogstens</translation>
    </message>
    <message>
        <source>seat spread %1 (at most %2)</source>
        <translation>plaatsverschil %1 (hoogstens %2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>misses: %1</source>
        <translation>mist: %1</translation>
    </message>
    <message>
        <source>sea</source>
        <translation>zee</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>desert</source>
        <translation>woestijn</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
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
        <translation>3:1-haven</translation>
    </message>
    <message>
        <source>%1 2:1 harbour</source>
        <translation>2:1-haven %1</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 naast %2</translation>
    </message>
    <message>
        <source>sheep</source>
        <translation>wol</translation>
    </message>
    <message>
        <source>ore</source>
        <translation>erts</translation>
    </message>
    <message>
        <source>wood</source>
        <translation>hout</translation>
    </message>
    <message>
        <source>clay</source>
        <translation>leem</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>graan</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>goud</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (uit %2)</translation>
    </message>
    <message>
        <source>Halvane Classic</source>
        <translation>Halvane Classic</translation>
    </message>
    <message>
        <source>Halvane Classic 5-6 player extension</source>
        <translation>Halvane Classic uitbreiding 5-6 spelers</translation>
    </message>
    <message>
        <source>Halvane Tides</source>
        <translation>Halvane Tides</translation>
    </message>
    <message>
        <source>Halvane Tides 5-6 player extension</source>
        <translation>Halvane Tides uitbreiding 5-6 spelers</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>noordoosten</translation>
    </message>
    <message>
        <source>east</source>
        <translation>oosten</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>zuidoosten</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>zuidwesten</translation>
    </message>
    <message>
        <source>west</source>
        <translation>westen</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>noordwesten</translation>
    </message>
    <message>
        <source>%1 (row %2, hex %3)</source>
        <translation>%1 (rij %2, vak %3)</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rij %1: %2</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Opbouw</translation>
    </message>
    <message>
        <source>Setup: %1</source>
        <translation>Opbouw: %1</translation>
    </message>
    <message>
        <source>Tiles (%1)</source>
        <translation>Tegels (%1)</translation>
    </message>
    <message>
        <source>Number chips (%1)</source>
        <translation>Getalfiches (%1)</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>getal %1</translation>
    </message>
    <message>
        <source>Harbours (%1)</source>
        <translation>Havens (%1)</translation>
    </message>
    <message>
        <source>Row by row, from the top, hexes from the left</source>
        <translation>Rij voor rij van boven, vakken van links</translation>
    </message>
    <message>
        <source>Then the harbours</source>
        <translation>Dan de havens</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rij %1</translation>
    </message>
    <message>
        <source>Row %1, hex %2</source>
        <translation>Rij %1, vak %2</translation>
    </message>
    <message>
        <source>on the sea at row %1, hex %2, facing %3</source>
        <translation>op zee in rij %1, vak %2, gericht naar het %3</translation>
    </message>
    <message>
        <source>facing %1</source>
        <translation>gericht naar het %1</translation>
    </message>
    <message>
        <source>equal numbers never neighbours</source>
        <translation>gelijke getallen nooit buren</translation>
    </message>
    <message>
        <source>largest same-terrain group at most %1</source>
        <translation>grootste groep van één terrein hoogstens %1</translation>
    </message>
    <message>
        <source>pip spread at most %1</source>
        <translation>stippenverschil hoogstens %1</translation>
    </message>
    <message>
        <source>corner value at most %1</source>
        <translation>waarde van een kruispunt hoogstens %1</translation>
    </message>
    <message>
        <source>no 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation>geen 2:1-haven aan de 6 of 8 van zijn eigen grondstof</translation>
    </message>
    <message>
        <source>every inland corner at least %1</source>
        <translation>elk kruispunt landinwaarts minstens %1</translation>
    </message>
    <message>
        <source>no number twice on one resource</source>
        <translation>geen getal twee keer op één grondstof</translation>
    </message>
    <message>
        <source>seat spread at most %1</source>
        <translation>verschil tussen plaatsen hoogstens %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this Hexwright reads format %2.</source>
        <translation>Deze link is gemaakt door een nieuwere Hexwright (formaat %1); deze Hexwright leest formaat %2.</translation>
    </message>
    <message>
        <source>This link holds no world code.</source>
        <translation>Deze link bevat geen wereldcode.</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Board &amp;Settings</source>
        <translation>&amp;Bord</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Maat:</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>Land en zee</translation>
    </message>
    <message>
        <source>Sea Tiles:</source>
        <translation>Zee:</translation>
    </message>
    <message>
        <source>Land Tiles:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Ports:</source>
        <translation>Havens:</translation>
    </message>
    <message>
        <source>Build S&amp;ettings:</source>
        <translation>B&amp;ouwen:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation>Eerste eilanden:</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>Verdere eilanden:</translation>
    </message>
    <message>
        <source>Hill Factor:</source>
        <translation>Reliëf:</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>Aantal eilanden:</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>Kleinste eiland:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Getallen:</translation>
    </message>
    <message>
        <source>&amp;Build World</source>
        <translation>&amp;Wereld bouwen</translation>
    </message>
    <message>
        <source>&amp;World Code:</source>
        <translation>Werel&amp;dcode:</translation>
    </message>
    <message>
        <source>&amp;Load Code</source>
        <translation>Code &amp;laden</translation>
    </message>
    <message>
        <source>Preset &amp;Configurations:</source>
        <translation>&amp;Voorinstellingen:</translation>
    </message>
    <message>
        <source>Pastures:</source>
        <translation>Weiland:</translation>
    </message>
    <message>
        <source>Mountains:</source>
        <translation>Gebergte:</translation>
    </message>
    <message>
        <source>Forests:</source>
        <translation>Bossen:</translation>
    </message>
    <message>
        <source>Hills:</source>
        <translation>Heuvels:</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>Akkers:</translation>
    </message>
    <message>
        <source>Goldmines:</source>
        <translation>Goud:</translation>
    </message>
    <message>
        <source>Deserts:</source>
        <translation>Woestijn:</translation>
    </message>
    <message>
        <source>Sheep:</source>
        <translation>Wol:</translation>
    </message>
    <message>
        <source>Ore:</source>
        <translation>Erts:</translation>
    </message>
    <message>
        <source>Wood:</source>
        <translation>Hout:</translation>
    </message>
    <message>
        <source>Clay:</source>
        <translation>Leem:</translation>
    </message>
    <message>
        <source>Wheat:</source>
        <translation>Graan:</translation>
    </message>
    <message>
        <source>Base Game:</source>
        <translation>Basis:</translation>
    </message>
    <message>
        <source>5-6 Player:</source>
        <translation>5-6 spelers:</translation>
    </message>
    <message>
        <source>L&amp;oad World Code...	Ctrl+O</source>
        <translation>Wereldcode &amp;openen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save World Code...	Ctrl+S</source>
        <translation>Wereldcode op&amp;slaan...	Ctrl+S</translation>
    </message>
    <message>
        <source>Save World &amp;Image...	Ctrl+I</source>
        <translation>Wereld&amp;afbeelding opslaan...	Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Print World Image...	Ctrl+P</source>
        <translation>Wereldafbeelding af&amp;drukken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Copy Share &amp;Link	Ctrl+L</source>
        <translation>Deel&amp;link kopiëren	Ctrl+L</translation>
    </message>
    <message>
        <source>Loa&amp;d Settings...</source>
        <translation>&amp;Instellingen laden...</translation>
    </message>
    <message>
        <source>S&amp;ave Settings...</source>
        <translation>Instellingen o&amp;pslaan...</translation>
    </message>
    <message>
        <source>&amp;Reset Settings</source>
        <translation>Instellingen &amp;herstellen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Hide Configuration and Settings	Ctrl+H</source>
        <translation>Configuratie en instellingen &amp;verbergen	Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Build World	Ctrl+B</source>
        <translation>&amp;Wereld bouwen	Ctrl+B</translation>
    </message>
    <message>
        <source>Bac&amp;k	Alt+Left</source>
        <translation>&amp;Terug	Alt+Left</translation>
    </message>
    <message>
        <source>&amp;Forward	Alt+Right</source>
        <translation>Voo&amp;ruit	Alt+Right</translation>
    </message>
    <message>
        <source>Ba&amp;lanced Builds...</source>
        <translation>&amp;Evenwichtige werelden...</translation>
    </message>
    <message>
        <source>World S&amp;tatistics	Ctrl+T</source>
        <translation>Wereld&amp;statistieken	Ctrl+T</translation>
    </message>
    <message>
        <source>Show Balance &amp;Marks	Ctrl+M</source>
        <translation>Evenwichts&amp;markeringen tonen	Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Set&amp;up Sheet	Ctrl+U</source>
        <translation>&amp;Opbouwblad	Ctrl+U</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Er is geen afbeelding om op te slaan.</translation>
    </message>
    <message>
        <source>There is not enough memory to encode the picture.</source>
        <translation>Er is niet genoeg geheugen om de afbeelding te coderen.</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>De pdf kon niet worden begonnen.</translation>
    </message>
    <message>
        <source>The share link is too long for a QR code.</source>
        <translation>De deellink is te lang voor een QR-code.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>best corners (yellow: most pips)</source>
        <translation>beste kruispunten (geel: meeste stippen)</translation>
    </message>
    <message>
        <source>seats&apos; openings</source>
        <translation>startplekken van de plaatsen</translation>
    </message>
    <message>
        <source>unfair 2:1 harbour</source>
        <translation>oneerlijke 2:1-haven</translation>
    </message>
    <message>
        <source>seats (snake order, two corners each)</source>
        <translation>plaatsen (slangvolgorde, elk twee kruispunten)</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours:</source>
        <translation>Beste kruispunten en oneerlijke havens:</translation>
    </message>
    <message>
        <source>Board picture</source>
        <translation>Afbeelding van het bord</translation>
    </message>
    <message>
        <source>The world&apos;s board</source>
        <translation>Het bord van de wereld</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Dit scherm</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>As the system sets them</source>
        <translation>Zoals het systeem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Keep the screen on while a board is shown</source>
        <translation>Scherm aan houden zolang er een bord getoond wordt</translation>
    </message>
    <message>
        <source>The board in words</source>
        <translation>Het bord in woorden</translation>
    </message>
    <message>
        <source>World built.</source>
        <translation>Wereld gebouwd.</translation>
    </message>
    <message>
        <source>World built: balanced.</source>
        <translation>Wereld gebouwd: evenwichtig.</translation>
    </message>
    <message>
        <source>World built: not balanced; it misses: %1.</source>
        <translation>Wereld gebouwd: niet evenwichtig; hij mist: %1.</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Passend</translation>
    </message>
    <message>
        <source>Build World</source>
        <translation>Wereld bouwen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Seed and balance</source>
        <translation>Startwaarde en evenwicht</translation>
    </message>
    <message>
        <source>Balanced builds</source>
        <translation>Evenwichtige werelden</translation>
    </message>
    <message>
        <source>A balanced world meets</source>
        <translation>Een evenwichtige wereld voldoet aan</translation>
    </message>
    <message>
        <source>Worlds to try at most</source>
        <translation>Hoogstens zoveel werelden proberen</translation>
    </message>
    <message>
        <source>Seats in the opening</source>
        <translation>Plaatsen bij de opstelling</translation>
    </message>
    <message>
        <source>Rearrange a near miss until it passes</source>
        <translation>Een bijna goede wereld herschikken tot hij voldoet</translation>
    </message>
    <message>
        <source>Settings text and files</source>
        <translation>Instellingentekst en bestanden</translation>
    </message>
    <message>
        <source>Save Settings…</source>
        <translation>Instellingen opslaan…</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Instellingen openen…</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Instellingen herstellen</translation>
    </message>
    <message>
        <source>Show balance marks on the board</source>
        <translation>Evenwichtsmarkeringen op het bord tonen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save World Code…</source>
        <translation>Wereldcode opslaan…</translation>
    </message>
    <message>
        <source>Open File…</source>
        <translation>Bestand openen…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>as on this screen</source>
        <translation>zoals op dit scherm</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Initial islands, die</source>
        <translation>Eerste eilanden, dobbelsteen</translation>
    </message>
    <message>
        <source>Initial islands, extra die</source>
        <translation>Eerste eilanden, tweede dobbelsteen</translation>
    </message>
    <message>
        <source>Initial islands, bonus</source>
        <translation>Eerste eilanden, toeslag</translation>
    </message>
    <message>
        <source>Remaining islands, bonus</source>
        <translation>Verdere eilanden, toeslag</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>Weet je zeker dat je alle instellingen wilt herstellen?</translation>
    </message>
    <message>
        <source>This text is %1 characters long; a world code or link is never longer than %2.</source>
        <translation>Deze tekst is %1 tekens lang; een wereldcode of link is nooit langer dan %2.</translation>
    </message>
    <message>
        <source>This world code is damaged or incomplete: it ends before the world does, or holds values no world has. Check that the whole link was copied.</source>
        <translation>Deze wereldcode is beschadigd of onvolledig: hij stopt voor de wereld af is of bevat waarden die geen wereld heeft. Controleer of de hele link gekopieerd is.</translation>
    </message>
    <message>
        <source>Building…</source>
        <translation>Bouwen…</translation>
    </message>
    <message>
        <source>Stopped; the board shown is as it was.</source>
        <translation>Gestopt; het getoonde bord is zoals het was.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295, or empty.</source>
        <translation>De startwaarde moet een geheel getal van 0 tot 4294967295 zijn, of leeg.</translation>
    </message>
    <message>
        <source>Seed %1. The link to build it again: %2</source>
        <translation>Startwaarde %1. De link om hem opnieuw te bouwen: %2</translation>
    </message>
    <message>
        <source>Built from the link&apos;s settings and seed; the link below opens this very world.</source>
        <translation>Gebouwd uit de instellingen en startwaarde van de link; de link hieronder opent precies deze wereld.</translation>
    </message>
    <message>
        <source>This settings text is %1 characters long; a settings text is never longer than %2.</source>
        <translation>Deze instellingentekst is %1 tekens lang; een instellingentekst is nooit langer dan %2.</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>Zoals het bord bedoeld is (4 of 6)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>As the browser sets it</source>
        <translation>Zoals de browser</translation>
    </message>
    <message>
        <source>Preset Configurations</source>
        <translation>Voorinstellingen</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voorinstelling</translation>
    </message>
    <message>
        <source>Board Settings</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>Land en zee</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Havens</translation>
    </message>
    <message>
        <source>Build Settings</source>
        <translation>Bouwen</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Getallen</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Dozen</translation>
    </message>
    <message>
        <source>Halvane Classic, base game</source>
        <translation>Halvane Classic, basis</translation>
    </message>
    <message>
        <source>Halvane Classic, 5-6 players</source>
        <translation>Halvane Classic, 5-6 spelers</translation>
    </message>
    <message>
        <source>Halvane Tides, base game</source>
        <translation>Halvane Tides, basis</translation>
    </message>
    <message>
        <source>Halvane Tides, 5-6 players</source>
        <translation>Halvane Tides, 5-6 spelers</translation>
    </message>
    <message>
        <source>Halvane Keeps, base game</source>
        <translation>Halvane Keeps, basis</translation>
    </message>
    <message>
        <source>Halvane Keeps, 5-6 players</source>
        <translation>Halvane Keeps, 5-6 spelers</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>Landvoorraad</translation>
    </message>
    <message>
        <source>Pastures</source>
        <translation>Weiland</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Gebergte</translation>
    </message>
    <message>
        <source>Forests</source>
        <translation>Bossen</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>Heuvels</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Akkers</translation>
    </message>
    <message>
        <source>Goldmines</source>
        <translation>Goudmijnen</translation>
    </message>
    <message>
        <source>Deserts</source>
        <translation>Woestijnen</translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation>Getallenvoorraad</translation>
    </message>
    <message>
        <source>Chips 2</source>
        <translation>Getalfiches 2</translation>
    </message>
    <message>
        <source>Chips 3</source>
        <translation>Getalfiches 3</translation>
    </message>
    <message>
        <source>Chips 4</source>
        <translation>Getalfiches 4</translation>
    </message>
    <message>
        <source>Chips 5</source>
        <translation>Getalfiches 5</translation>
    </message>
    <message>
        <source>Chips 6</source>
        <translation>Getalfiches 6</translation>
    </message>
    <message>
        <source>Chips 8</source>
        <translation>Getalfiches 8</translation>
    </message>
    <message>
        <source>Chips 9</source>
        <translation>Getalfiches 9</translation>
    </message>
    <message>
        <source>Chips 10</source>
        <translation>Getalfiches 10</translation>
    </message>
    <message>
        <source>Chips 11</source>
        <translation>Getalfiches 11</translation>
    </message>
    <message>
        <source>Chips 12</source>
        <translation>Getalfiches 12</translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation>Havenvoorraad</translation>
    </message>
    <message>
        <source>Sheep ports</source>
        <translation>Wolhavens</translation>
    </message>
    <message>
        <source>Ore ports</source>
        <translation>Ertshavens</translation>
    </message>
    <message>
        <source>Wood ports</source>
        <translation>Houthavens</translation>
    </message>
    <message>
        <source>Clay ports</source>
        <translation>Leemhavens</translation>
    </message>
    <message>
        <source>Wheat ports</source>
        <translation>Graanhavens</translation>
    </message>
    <message>
        <source>3:1 ports</source>
        <translation>3:1-havens</translation>
    </message>
    <message>
        <source>It read: “%1”</source>
        <translation>Er stond: ‘%1’</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwaarde</translation>
    </message>
    <message>
        <source>(empty: a new one each build)</source>
        <translation>(leeg: bij elke bouw een nieuwe)</translation>
    </message>
    <message>
        <source>random</source>
        <translation>willekeurig</translation>
    </message>
    <message>
        <source>Works offline once loaded. No cookies, no tracking: the world lives in the link.</source>
        <translation>Werkt offline zodra hij geladen is. Geen cookies, geen tracking: de wereld zit in de link.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Opbouw</translation>
    </message>
    <message>
        <source>Lay it out</source>
        <translation>Uitleggen</translation>
    </message>
    <message>
        <source>One row at a time</source>
        <translation>Eén rij tegelijk</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Stap %1 van %2</translation>
    </message>
    <message>
        <source>None of the link&apos;s settings could be read, so the default settings were used with its seed; the link below opens this very world.</source>
        <translation>Geen enkele instelling van de link was leesbaar, dus zijn de standaardinstellingen met zijn startwaarde gebruikt; de link hieronder opent precies deze wereld.</translation>
    </message>
    <message>
        <source>Balanced: meets every chosen criterion.</source>
        <translation>Evenwichtig: voldoet aan elk gekozen criterium.</translation>
    </message>
    <message numerus="yes">
        <source>Not balanced: misses %1 of %n criteria.</source>
        <translation>
            <numerusform>Niet evenwichtig: mist %1 van %n criterium.</numerusform>
            <numerusform>Niet evenwichtig: mist %1 van %n criteria.</numerusform>
        </translation>
    </message>
    <message>
        <source>seat</source>
        <translation>plaats</translation>
    </message>
    <message>
        <source>pips</source>
        <translation>stippen</translation>
    </message>
    <message>
        <source>corners</source>
        <translation>kruispunten</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>grondstof</translation>
    </message>
    <message>
        <source>hexes</source>
        <translation>vakken</translation>
    </message>
    <message>
        <source>chips</source>
        <translation>fiches</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>group</source>
        <translation>groep</translation>
    </message>
    <message>
        <source>pip spread</source>
        <translation>stippenverschil</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>beste kruispunt</translation>
    </message>
    <message>
        <source>least inland corner</source>
        <translation>zwakste kruispunt landinwaarts</translation>
    </message>
    <message>
        <source>numbers repeated on a resource</source>
        <translation>herhaalde getallen op een grondstof</translation>
    </message>
    <message>
        <source>seat spread</source>
        <translation>plaatsverschil</translation>
    </message>
    <message>
        <source>neighbouring chips</source>
        <translation>naburige fiches</translation>
    </message>
    <message>
        <source>unfair harbours</source>
        <translation>oneerlijke havens</translation>
    </message>
    <message>
        <source>equal</source>
        <translation>gelijk</translation>
    </message>
    <message>
        <source>2 and 12:</source>
        <translation>2 en 12:</translation>
    </message>
    <message>
        <source>Drawing the board…</source>
        <translation>Bord tekenen…</translation>
    </message>
    <message>
        <source>Show it</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Keep this board</source>
        <translation>Dit bord houden</translation>
    </message>
    <message>
        <source>The best so far misses: %1.</source>
        <translation>De beste tot nu toe mist: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n worlds tried.</source>
        <translation>
            <numerusform>%1 van %n wereld geprobeerd.</numerusform>
            <numerusform>%1 van %n werelden geprobeerd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Fit the board</source>
        <translation>Bord passend maken</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Wereld</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panelen</translation>
    </message>
    <message>
        <source>Settings text</source>
        <translation>Instellingentekst</translation>
    </message>
    <message>
        <source>(as hexwright-cli settings and settings files hold it; paste one to set every control)</source>
        <translation>(zoals hexwright-cli settings en instellingenbestanden hem bevatten; plak er een om elke knop in te stellen)</translation>
    </message>
    <message>
        <source>Link to this world</source>
        <translation>Link naar deze wereld</translation>
    </message>
    <message>
        <source>World code</source>
        <translation>Wereldcode</translation>
    </message>
    <message>
        <source>(or a link to a world)</source>
        <translation>(of een link naar een wereld)</translation>
    </message>
    <message>
        <source>This link is far too long to be a Hexwright link.</source>
        <translation>Deze link is veel te lang voor een Hexwright-link.</translation>
    </message>
    <message>
        <source>This link is damaged: it holds a broken %-escape.</source>
        <translation>Deze link is beschadigd: hij bevat een kapotte %-code.</translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this page reads format %2.</source>
        <translation>Deze link is gemaakt door een nieuwere Hexwright (formaat %1); deze pagina leest formaat %2.</translation>
    </message>
    <message>
        <source>The world code in this link is too long to be a world.</source>
        <translation>De wereldcode in deze link is te lang voor een wereld.</translation>
    </message>
    <message>
        <source>The seed in this build link must be a whole number from 0 to 4294967295.</source>
        <translation>De startwaarde in deze bouwlink moet een geheel getal van 0 tot 4294967295 zijn.</translation>
    </message>
    <message>
        <source>The preset in this build link must be 0 to 7.</source>
        <translation>De voorinstelling in deze bouwlink moet 0 tot 7 zijn.</translation>
    </message>
    <message>
        <source>The method in this build link must be 0 to 3.</source>
        <translation>De methode in deze bouwlink moet 0 tot 3 zijn.</translation>
    </message>
    <message>
        <source>The tries in this build link must be a whole number.</source>
        <translation>De pogingen in deze bouwlink moeten een geheel getal zijn.</translation>
    </message>
    <message>
        <source>This link holds neither a world nor a build.</source>
        <translation>Deze link bevat geen wereld en geen bouw.</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <translation>QR-code van de link</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>GEMIST</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>voldaan</translation>
    </message>
    <message>
        <source>balanced: yes</source>
        <translation>in evenwicht: ja</translation>
    </message>
    <message>
        <source>balanced: no</source>
        <translation>in evenwicht: nee</translation>
    </message>
    <message>
        <source>%1, bound</source>
        <translation>%1, grens</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (B).</source>
        <translation>Bouwt een nieuwe wereld met deze instellingen (B).</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Bestandstype</translation>
    </message>
    <message>
        <source>Press B to build a new world (while no text box has the focus).</source>
        <translation>Druk op B om een nieuwe wereld te bouwen (zolang geen tekstvak de focus heeft).</translation>
    </message>
</context>
<context>
    <name>PoolShortage</name>
    <message numerus="yes">
        <source>The land pool is too small by %n tile(s). Either increase the number of lands in the land pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>De landvoorraad komt %n tegel tekort. Voeg landschappen aan de landvoorraad toe, of gebruik minder landtegels.</numerusform>
            <numerusform>De landvoorraad komt %n tegels tekort. Voeg landschappen aan de landvoorraad toe, of gebruik minder landtegels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The number pool is too small by %n chip(s). Either increase the number of numbers in the number pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>De getallenvoorraad komt %n fiche tekort. Voeg getalfiches aan de getallenvoorraad toe, of gebruik minder landtegels.</numerusform>
            <numerusform>De getallenvoorraad komt %n fiches tekort. Voeg getalfiches aan de getallenvoorraad toe, of gebruik minder landtegels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The port pool is too small by %n piece(s). Either increase the number of ports in the port pool, or decrease the number of ports to be used.</source>
        <translation>
            <numerusform>De havenvoorraad komt %n stuk tekort. Voeg havens aan de havenvoorraad toe, of gebruik minder havens.</numerusform>
            <numerusform>De havenvoorraad komt %n stukken tekort. Voeg havens aan de havenvoorraad toe, of gebruik minder havens.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are not enough sea hexes to fill all of the empty spaces. Please increase the number of land tiles used by at least %n.</source>
        <translation>
            <numerusform>Er zijn niet genoeg zeevakken om alle lege plekken te vullen. Gebruik minstens %n landtegels meer.</numerusform>
            <numerusform>Er zijn niet genoeg zeevakken om alle lege plekken te vullen. Gebruik minstens %n landtegels meer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>The profile %1 is larger than any profile Hexwright writes, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>Het profiel %1 is groter dan elk profiel dat Hexwright schrijft, dus Hexwright start met zijn standaardwaarden en laat het zoals het is.</translation>
    </message>
    <message>
        <source>The profile %1 is not a file but a pipe or a device, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>Het profiel %1 is geen bestand maar een pipe of apparaat, dus Hexwright start met zijn standaardwaarden en laat het zoals het is.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Random Tiles</source>
        <translation>Willekeurige tegels</translation>
    </message>
    <message>
        <source>Dice Islands</source>
        <translation>Dobbeleilanden</translation>
    </message>
    <message>
        <source>Terrain Generator</source>
        <translation>Terreingenerator</translation>
    </message>
    <message>
        <source>Rivers</source>
        <translation>Rivieren</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Any Combination</source>
        <translation>Vrij</translation>
    </message>
    <message>
        <source>No Red Near Other Red</source>
        <translation>Rood niet naast rood</translation>
    </message>
    <message>
        <source>No Same or Red Adjacent</source>
        <translation>Gelijk en rood apart</translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation>Eerste eilanden:</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>Verdere eilanden:</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>Aantal eilanden:</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>Kleinste eiland:</translation>
    </message>
    <message>
        <source>Maximum World Size</source>
        <translation>Grootste wereld</translation>
    </message>
    <message>
        <source>Sea Tiles: %1</source>
        <translation>Zee: %1</translation>
    </message>
    <message>
        <source>Land Tiles: %1</source>
        <translation>Land: %1</translation>
    </message>
    <message>
        <source>Hill Factor: %1</source>
        <translation>Reliëf: %1</translation>
    </message>
    <message>
        <source>32 Hexes (Rectangle)</source>
        <translation>32 vakken (rechthoek)</translation>
    </message>
    <message>
        <source>39 Hexes (Rectangle)</source>
        <translation>39 vakken (rechthoek)</translation>
    </message>
    <message>
        <source>46 Hexes (Rectangle)</source>
        <translation>46 vakken (rechthoek)</translation>
    </message>
    <message>
        <source>53 Hexes (Rectangle)</source>
        <translation>53 vakken (rechthoek)</translation>
    </message>
    <message>
        <source>60 Hexes (Rectangle)</source>
        <translation>60 vakken (rechthoek)</translation>
    </message>
    <message>
        <source>67 Hexes (Rectangle)</source>
        <translation>67 vakken (rechthoek)</translation>
    </message>
    <message>
        <source>19 Hexes (Hexagon + Water)</source>
        <translation>19 vakken (zeshoek + water)</translation>
    </message>
    <message>
        <source>30 Hexes (Hexagon + Water)</source>
        <translation>30 vakken (zeshoek + water)</translation>
    </message>
    <message>
        <source>36 Hexes (Hexagon + Barbarians)</source>
        <translation>36 vakken (zeshoek + barbaren)</translation>
    </message>
    <message>
        <source>37 Hexes (Hexagon)</source>
        <translation>37 vakken (zeshoek)</translation>
    </message>
    <message>
        <source>38 Hexes (Hexagon + Peninsula)</source>
        <translation>38 vakken (zeshoek + schiereiland)</translation>
    </message>
    <message>
        <source>51 Hexes (Hexagon + Barbarians)</source>
        <translation>51 vakken (zeshoek + barbaren)</translation>
    </message>
    <message>
        <source>52 Hexes (Hexagon)</source>
        <translation>52 vakken (zeshoek)</translation>
    </message>
    <message>
        <source>53 Hexes (Hexagon + Peninsula)</source>
        <translation>53 vakken (zeshoek + schiereiland)</translation>
    </message>
</context>
<context>
    <name>ShareStrip</name>
    <message>
        <source>Scan to open this world</source>
        <translation>Scan om deze wereld te openen</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Share Link</source>
        <translation>Deellink</translation>
    </message>
    <message>
        <source>Print a &amp;QR code of the share link</source>
        <translation>&amp;QR-code van de deellink afdrukken</translation>
    </message>
    <message>
        <source>Print the &amp;setup sheet</source>
        <translation>Het &amp;opbouwblad afdrukken</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>Het is een map.</translation>
    </message>
</context>
<context>
    <name>WorldVerdict</name>
    <message>
        <source>not a complete world code</source>
        <translation>geen volledige wereldcode</translation>
    </message>
    <message numerus="yes">
        <source>Not a finished world: %n hexes carry chips no build gives them.</source>
        <translation>
            <numerusform>Geen afgemaakte wereld: %n vak draagt een fiche dat geen bouw het geeft.</numerusform>
            <numerusform>Geen afgemaakte wereld: %n vakken dragen fiches die geen bouw ze geeft.</numerusform>
        </translation>
    </message>
    <message>
        <source>not a finished world</source>
        <translation>geen afgemaakte wereld</translation>
    </message>
    <message>
        <source>Not a complete world code: these are the figures of what it decoded to.</source>
        <translation>Geen volledige wereldcode: dit zijn de cijfers van wat eruit gelezen werd.</translation>
    </message>
    <message>
        <source> Rearranged: chips, tiles and harbours were moved to meet the criteria.</source>
        <translation> Herschikt: fiches, tegels en havens zijn verplaatst om aan de criteria te voldoen.</translation>
    </message>
    <message>
        <source>balanced, rearranged</source>
        <translation>evenwichtig, herschikt</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>evenwichtig</translation>
    </message>
    <message>
        <source>Fair: every chosen criterion is met.</source>
        <translation>Eerlijk: aan elk gekozen criterium is voldaan.</translation>
    </message>
    <message>
        <source>Not fair. Missed: %1.</source>
        <translation>Niet eerlijk. Gemist: %1.</translation>
    </message>
    <message>
        <source>building...</source>
        <translation>bouwen...</translation>
    </message>
    <message numerus="yes">
        <source>%n hexes of the board are empty</source>
        <translation>
            <numerusform>%n vak van het bord is leeg</numerusform>
            <numerusform>%n vakken van het bord zijn leeg</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harbours face no land</source>
        <translation>
            <numerusform>%n haven grenst aan geen land</numerusform>
            <numerusform>%n havens grenzen aan geen land</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a finished world: %1. No build leaves a board so.</source>
        <translation>Geen afgemaakte wereld: %1. Geen bouw laat een bord zo achter.</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>no world yet</source>
        <translation>nog geen wereld</translation>
    </message>
    <message>
        <source>No world yet: build one, or load a world code.</source>
        <translation>Nog geen wereld: bouw er een of laad een wereldcode.</translation>
    </message>
</context>
<context>
    <name>hexwright::CAboutDlg</name>
    <message>
        <source>About Hexwright</source>
        <translation>Over Hexwright</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Website:</translation>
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
        <translation>Evenwichtige werelden</translation>
    </message>
    <message>
        <source>&amp;Build only balanced worlds</source>
        <translation>Alleen &amp;evenwichtige werelden bouwen</translation>
    </message>
    <message>
        <source>A balanced world has</source>
        <translation>Een evenwichtige wereld heeft</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>Zoals het bord bedoeld is (4 of 6)</translation>
    </message>
    <message>
        <source>&amp;Seats in the opening:</source>
        <translation>&amp;Plaatsen bij de opstelling:</translation>
    </message>
    <message>
        <source>&amp;Rearrange the nearest world when none of the first passes</source>
        <translation>De dichtstbijzijnde wereld &amp;herschikken als geen van de eerste voldoet</translation>
    </message>
    <message>
        <source>&amp;Worlds to try at most:</source>
        <translation>Hoogstens zoveel &amp;werelden proberen:</translation>
    </message>
    <message>
        <source>Build World tries worlds until one meets every criterion ticked below.</source>
        <translation>Wereld bouwen probeert werelden tot er een aan elk hieronder aangevinkt criterium voldoet.</translation>
    </message>
    <message>
        <source>How many players take two corners each in the opening, whose seat spread is judged and whose corners the board numbers.</source>
        <translation>Hoeveel spelers bij de opstelling elk twee kruispunten nemen; hun verschil wordt beoordeeld en het bord nummert hun kruispunten.</translation>
    </message>
    <message>
        <source>When the first worlds tried all miss, the nearest one has its chips, tiles and harbours swapped about until it passes.</source>
        <translation>Als alle eerste werelden missen, worden bij de dichtstbijzijnde fiches, tegels en havens verwisseld tot hij voldoet.</translation>
    </message>
    <message>
        <source>The search gives up after this many worlds and shows the nearest.</source>
        <translation>Het zoeken stopt na zoveel werelden en toont de dichtstbijzijnde.</translation>
    </message>
    <message>
        <source>Keep these criteria.</source>
        <translation>Deze criteria houden.</translation>
    </message>
    <message>
        <source>Leave the criteria as they were.</source>
        <translation>De criteria laten zoals ze waren.</translation>
    </message>
    <message>
        <source>No two neighbouring hexes both carry a red 6 or 8, the likeliest rolls.</source>
        <translation>Geen twee naburige vakken dragen allebei een rode 6 of 8, de waarschijnlijkste worpen.</translation>
    </message>
    <message>
        <source>No two neighbouring hexes carry the same number.</source>
        <translation>Geen twee naburige vakken dragen hetzelfde getal.</translation>
    </message>
    <message>
        <source>No 2 and 12, the rarest rolls, on neighbouring hexes.</source>
        <translation>Geen 2 en 12, de zeldzaamste worpen, op naburige vakken.</translation>
    </message>
    <message>
        <source>The most hexes of one terrain that touch one another in one patch.</source>
        <translation>De meeste vakken van één terrein die in één stuk aan elkaar grenzen.</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest: the smaller, the fairer the trade.</source>
        <translation>De meeste stippen van een grondstof min de minste: hoe kleiner, hoe eerlijker de handel.</translation>
    </message>
    <message>
        <source>The pips of the three hexes that meet at the best corner, what the strongest start earns.</source>
        <translation>De stippen van de drie vakken bij het beste kruispunt, wat de sterkste start verdient.</translation>
    </message>
    <message>
        <source>No 2:1 harbour beside a red chip of its own resource, which would trade the likeliest income at the best rate.</source>
        <translation>Geen 2:1-haven naast een rood fiche van zijn eigen grondstof, die het waarschijnlijkste inkomen tegen de beste koers zou ruilen.</translation>
    </message>
    <message>
        <source>Every corner of three land hexes earns at least this many pips, so that no inland start is worthless.</source>
        <translation>Elk kruispunt van drie landvakken levert minstens zoveel stippen op, zodat geen start landinwaarts waardeloos is.</translation>
    </message>
    <message>
        <source>The hexes of one resource all carry different numbers.</source>
        <translation>De vakken van één grondstof dragen allemaal verschillende getallen.</translation>
    </message>
    <message>
        <source>The pips of the best seat&apos;s two opening corners minus the worst seat&apos;s, with the seats choosing in snake order.</source>
        <translation>De stippen van de twee startkruispunten van de beste plaats min die van de slechtste, als de plaatsen in slangvolgorde kiezen.</translation>
    </message>
</context>
<context>
    <name>hexwright::CConfigTabCtrl</name>
    <message>
        <source>Sets</source>
        <translation>Dozen</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation>Getallen</translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation>Havens</translation>
    </message>
</context>
<context>
    <name>hexwright::CMainDlg</name>
    <message>
        <source>Looking for a balanced world...</source>
        <translation>Evenwichtige wereld zoeken...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>It meets every criterion.</source>
        <translation>Hij voldoet aan elk criterium.</translation>
    </message>
    <message>
        <source>It misses: %1.</source>
        <translation>Hij mist: %1.</translation>
    </message>
    <message>
        <source>Stopped after %1 worlds. Show the best one found? %2</source>
        <translation>Gestopt na %1 werelden. De beste gevonden wereld tonen? %2</translation>
    </message>
    <message>
        <source>None of the %1 worlds tried meets every criterion. This one misses: %2.</source>
        <translation>Geen van de %1 geprobeerde werelden voldoet aan elk criterium. Deze mist: %2.</translation>
    </message>
    <message>
        <source>Halvane World Codes (*.hwc)</source>
        <translation>Halvane-wereldcodes (*.hwc)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Hexwright Settings (*.hws)</source>
        <translation>Hexwright-instellingen (*.hws)</translation>
    </message>
    <message>
        <source>Could not save the file: </source>
        <translation>Kan het bestand niet opslaan: </translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>Weet je zeker dat je alle instellingen wilt herstellen?</translation>
    </message>
    <message>
        <source>Could not open the file: </source>
        <translation>Kan het bestand niet openen: </translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>Taa&amp;l</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Taal van het systeem</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Het bestand %1 kon niet geschreven worden.</translation>
    </message>
    <message>
        <source>No printer is available; print to a PDF file instead.</source>
        <translation>Geen printer beschikbaar; druk af naar een PDF-bestand.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job.</source>
        <translation>De printer %1 heeft de opdracht niet aangenomen.</translation>
    </message>
    <message>
        <source>Could not print the world image.
</source>
        <translation>Kan de wereldafbeelding niet afdrukken.
</translation>
    </message>
    <message numerus="yes">
        <source>Saving to an image requires the %1 image writer(s) of the Qt image plugins, which could not be found. You can download them with your system&apos;s Qt packages. Would you like to go to the download page now?</source>
        <translation>
            <numerusform>Opslaan als afbeelding vraagt de %1-schrijver van de Qt-afbeeldingsplug-ins, die niet gevonden werd. Je krijgt hem met de Qt-pakketten van je systeem. Nu naar de downloadpagina gaan?</numerusform>
            <numerusform>Opslaan als afbeelding vraagt de %1-schrijvers van de Qt-afbeeldingsplug-ins, die niet gevonden werden. Je krijgt ze met de Qt-pakketten van je systeem. Nu naar de downloadpagina gaan?</numerusform>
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
        <translation>Windows-bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save the image: </source>
        <translation>Kan de afbeelding niet opslaan: </translation>
    </message>
    <message>
        <source>Portable Network Graphics, 4 times larger (*.png)</source>
        <translation>Portable Network Graphics, 4 keer groter (*.png)</translation>
    </message>
    <message>
        <source>There is no world yet: build one, or load a world code.</source>
        <translation>Er is nog geen wereld: bouw er een of laad een wereldcode.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 values in this settings file could not be read and took their defaults.</source>
        <translation>
            <numerusform>%n van de %1 waarden in dit instellingenbestand kon niet gelezen worden en kreeg de standaard.</numerusform>
            <numerusform>%n van de %1 waarden in dit instellingenbestand konden niet gelezen worden en kregen de standaard.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are not enough sea hexes to fill all of the empty spaces, and the land and number pools cannot give the land tiles that would take their place. Choose a smaller board, or add sets or pieces to the pools.</source>
        <translation>Er zijn niet genoeg zeevakken om alle lege plekken te vullen, en de land- en getallenvoorraad kunnen de landtegels die hun plaats zouden innemen niet leveren. Kies een kleiner bord, of voeg dozen of stukken aan de voorraden toe.</translation>
    </message>
    <message>
        <source>Set the land tiles to %1, so that the sea of the sets fills the board, and build?</source>
        <translation>Land op %1 tegels zetten, zodat de zee van je dozen het bord vult, en bouwen?</translation>
    </message>
    <message>
        <source>Hexwright world</source>
        <translation>Hexwright-wereld</translation>
    </message>
</context>
<context>
    <name>hexwright::CSetupDlg</name>
    <message>
        <source>Setup Sheet</source>
        <translation>Opbouwblad</translation>
    </message>
    <message>
        <source>One &amp;row at a time</source>
        <translation>Eén &amp;rij tegelijk</translation>
    </message>
    <message>
        <source>&amp;Lay It Out</source>
        <translation>&amp;Uitleggen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Klaar</translation>
    </message>
    <message>
        <source>Building a world...</source>
        <translation>Een wereld bouwen...</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Stap %1 van %2</translation>
    </message>
</context>
<context>
    <name>hexwright::CStatisticsDlg</name>
    <message>
        <source>Seat</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Pips</source>
        <translation>Stippen</translation>
    </message>
    <message>
        <source>First corner</source>
        <translation>Eerste kruispunt</translation>
    </message>
    <message>
        <source>Second corner</source>
        <translation>Tweede kruispunt</translation>
    </message>
    <message>
        <source>World Statistics</source>
        <translation>Wereldstatistieken</translation>
    </message>
    <message>
        <source>Opening (snake order)</source>
        <translation>Opstelling (slangvolgorde)</translation>
    </message>
    <message>
        <source>Marks on the board:</source>
        <translation>Markeringen op het bord:</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>beste kruispunt</translation>
    </message>
    <message>
        <source>other high corners</source>
        <translation>andere sterke kruispunten</translation>
    </message>
    <message>
        <source>unfair harbour</source>
        <translation>oneerlijke haven</translation>
    </message>
    <message>
        <source>A disc&apos;s figure is the corner&apos;s value in pips, not a number chip.</source>
        <translation>Het getal op een schijf is de waarde van het kruispunt in stippen, geen getalfiche.</translation>
    </message>
    <message>
        <source>Pip spread: %1</source>
        <translation>Stippenverschil: %1</translation>
    </message>
    <message>
        <source>Best corner: %1</source>
        <translation>Beste kruispunt: %1</translation>
    </message>
    <message>
        <source>Neighbouring chips: %1 red, %2 equal, %3 of 2 and 12</source>
        <translation>Naburige fiches: %1 rood, %2 gelijk, %3 van 2 en 12</translation>
    </message>
    <message>
        <source>Unfair harbours: %1</source>
        <translation>Oneerlijke havens: %1</translation>
    </message>
    <message>
        <source>Seat spread: %1</source>
        <translation>Plaatsverschil: %1</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Grondstof</translation>
    </message>
    <message>
        <source>Hexes</source>
        <translation>Vakken</translation>
    </message>
    <message>
        <source>Hexes of this terrain on the board.</source>
        <translation>Vakken van dit terrein op het bord.</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <source>Hexes of this terrain that carry a number chip.</source>
        <translation>Vakken van dit terrein met een getalfiche.</translation>
    </message>
    <message>
        <source>The dots on its chips: how many of the 36 rolls of two dice pay this resource. A 6 or 8 has 5, a 2 or 12 has 1.</source>
        <translation>De stippen op zijn fiches: hoeveel van de 36 worpen met twee dobbelstenen deze grondstof opleveren. Een 6 of 8 heeft er 5, een 2 of 12 heeft er 1.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Its chips showing a red 6 or 8, the likeliest rolls.</source>
        <translation>Zijn fiches met een rode 6 of 8, de waarschijnlijkste worpen.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>The most hexes of this terrain that touch one another in one patch.</source>
        <translation>De meeste vakken van dit terrein die in één stuk aan elkaar grenzen.</translation>
    </message>
    <message>
        <source>Share of pips</source>
        <translation>Aandeel stippen</translation>
    </message>
    <message>
        <source>Its pips against the resource with the most.</source>
        <translation>Zijn stippen tegenover de grondstof met de meeste.</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest, among those on the board: the smaller, the fairer the trade.</source>
        <translation>De meeste stippen van een grondstof min de minste, onder die op het bord: hoe kleiner, hoe eerlijker de handel.</translation>
    </message>
    <message>
        <source>A corner&apos;s value is the pips of the three hexes that meet there, what a settlement on it earns: the best corner is the strongest start.</source>
        <translation>De waarde van een kruispunt is het aantal stippen van de drie vakken die daar samenkomen, wat een dorp er verdient: het beste kruispunt is de sterkste start.</translation>
    </message>
    <message>
        <source>Pairs of neighbouring hexes whose chips are both red, the same number, or a 2 and a 12.</source>
        <translation>Paren naburige vakken waarvan de fiches allebei rood zijn, hetzelfde getal dragen of een 2 en een 12 zijn.</translation>
    </message>
    <message>
        <source>2:1 harbours beside a red chip of their own resource, which trade the likeliest income at the best rate.</source>
        <translation>2:1-havens naast een rood fiche van hun eigen grondstof, die het waarschijnlijkste inkomen tegen de beste koers ruilen.</translation>
    </message>
    <message>
        <source>(point at a seat or a corner to light it on the board)</source>
        <translation>(wijs een plaats of kruispunt aan om het op het bord op te lichten)</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours (point at one to light it on the board):</source>
        <translation>Beste kruispunten en oneerlijke havens (wijs er een aan om het op te lichten):</translation>
    </message>
    <message>
        <source>a seat&apos;s opening corner</source>
        <translation>startkruispunt van een plaats</translation>
    </message>
</context>
</TS>
