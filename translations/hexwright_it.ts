<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BoardPlaces</name>
    <message>
        <source>corner %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unfair %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQtUserDialogs</name>
    <message>
        <source>Share Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print a &amp;QR code of the share link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlTips</name>
    <message>
        <source>The pieces at hand: the sets you own, and the tiles, chips and ports a build may draw from them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready-made settings for common boards: choosing one sets the size, the land and sea, the ports and the pools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board&apos;s shape and size: rectangles 9 to 19 hexes wide and hexagons of several sizes, as the sets at hand allow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the board&apos;s hexes split into land and sea: left for more sea, right for more land, within what the size and the pools allow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many ports go round the coast, from none to what the port pool holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the land is laid: Random Tiles scatters it, Dice Islands grows islands of rolled sizes, Terrain Generator raises it from a height map, Rivers splits it into islands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How a build is shown: Slow, Medium and Fast let you watch the world being laid, Instant shows it finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many islands Dice Islands starts with: 1 to 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The die rolled for the size of each first island: d2 to d20.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A second die added to each first island&apos;s size: none, or d2 to d20.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexes added to each first island&apos;s size: none, or 1 to 10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The die rolled for the size of each later island: d2 to d8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexes added to each later island&apos;s size: none, or 1 to 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How rough the Terrain Generator&apos;s height map is, 0 to 100: low gives one smooth mass of land, high many scattered hills.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many islands Rivers splits the land into: 2 to 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fewest hexes an island of Rivers may have: 1 to 20.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where number chips may lie: anywhere, with no red 6 or 8 beside another, or with no equal or red numbers side by side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Builds a new world with these settings (Ctrl+B).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The world on the board as text: copy it to share the world, or paste a code and press Load Code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the world whose code is in the box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 1 or 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 to 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 0 or 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 or 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many tiles of this terrain a build may use, from none to all the sets at hand hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many chips of this number a build may use, from none to all the sets at hand hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many ports of this kind a build may use, from none to all the sets at hand hold.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CriterionWords</name>
    <message>
        <source>6 and 8 never neighbours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 and 8 neighbours %1 (none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equal numbers never neighbours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equal neighbours %1 (none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 and 12 never neighbours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 and 12 neighbours %1 (none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest same-terrain group at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>group %1 (at most %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pip spread at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pip spread %1 (at most %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner value at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>corner %1 (at most %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unfair harbours %1 (none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every inland corner at least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inland corner %1 (at least %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No number twice on one resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>repeated numbers %1 (none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat spread of the opening at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seat spread %1 (at most %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>misses: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>desert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:1 harbour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 2:1 harbour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sheep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wheat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvane Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvane Classic 5-6 player extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvane Tides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvane Tides 5-6 player extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>north-east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>south-east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>south-west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>north-west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (row %2, hex %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on the sea at row %2, hex %3, facing %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 facing %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiles (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number chips (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harbours (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row by row, from the top, hexes from the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then the harbours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Board &amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea Tiles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land Tiles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ports:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build S&amp;ettings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hill Factor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Build World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;World Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset &amp;Configurations:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastures:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountains:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forests:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hills:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goldmines:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deserts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheep:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ore:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-6 Player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;oad World Code...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save World Code...	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save World &amp;Image...	Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print World Image...	Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Share &amp;Link	Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loa&amp;d Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ave Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide Configuration and Settings	Ctrl+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Build World	Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bac&amp;k	Alt+Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward	Alt+Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ba&amp;lanced Builds...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World S&amp;tatistics	Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Balance &amp;Marks	Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>best corners (yellow: most pips)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seats&apos; openings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unfair 2:1 harbour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Random Tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terrain Generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rivers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any Combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Red Near Other Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Same or Red Adjacent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum World Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea Tiles: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land Tiles: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hill Factor: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 Hexes (Rectangle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>39 Hexes (Rectangle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>46 Hexes (Rectangle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>53 Hexes (Rectangle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 Hexes (Rectangle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>67 Hexes (Rectangle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19 Hexes (Hexagon + Water)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 Hexes (Hexagon + Water)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>36 Hexes (Hexagon + Barbarians)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>37 Hexes (Hexagon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>38 Hexes (Hexagon + Peninsula)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>51 Hexes (Hexagon + Barbarians)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>52 Hexes (Hexagon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>53 Hexes (Hexagon + Peninsula)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorldVerdict</name>
    <message>
        <source>not a complete world code</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Not a finished world: %n hexes carry chips no build gives them.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>not a finished world</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a complete world code: these are the figures of what it decoded to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Rearranged: chips, tiles and harbours were moved to meet the criteria.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>balanced, rearranged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>balanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fair: every chosen criterion is met.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not fair. Missed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>building...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n hexes of the board are empty</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harbours face no land</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not a finished world: %1. No build leaves a board so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no world yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No world yet: build one, or load a world code.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hexwright::CAboutDlg</name>
    <message>
        <source>About Hexwright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hexwright::CBalanceDlg</name>
    <message>
        <source>Balanced Builds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Build only balanced worlds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A balanced world has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seats in the opening:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rearrange the nearest world when none of the first passes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Worlds to try at most:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hexwright::CConfigTabCtrl</name>
    <message>
        <source>Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hexwright::CMainDlg</name>
    <message>
        <source>Looking for a balanced world...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It meets every criterion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It misses: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped after %1 worlds. Show the best one found? %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the %1 worlds tried meets every criterion. This one misses: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvane World Codes (*.hwc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexwright Settings (*.hws)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is available; print to a PDF file instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not print the world image.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saving to an image requires the %1 image writer(s) of the Qt image plugins, which could not be found. You can download them with your system&apos;s Qt packages. Would you like to go to the download page now?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>JPEG (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the image: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Network Graphics, 4 times larger (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no world yet: build one, or load a world code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 values in this settings file could not be read and took their defaults.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>There are not enough sea hexes to fill all of the empty spaces, and the land and number pools cannot give the land tiles that would take their place. Choose a smaller board, or add sets or pieces to the pools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the land tiles to %1, so that the sea of the sets fills the board, and build?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexwright world</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hexwright::CStatisticsDlg</name>
    <message>
        <source>Seat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening (snake order)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best corners and unfair harbours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point at a row to light its place on the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks on the board:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other high corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unfair harbour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A disc&apos;s figure is the corner&apos;s value in pips, not a number chip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pip spread: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best corner: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neighbouring chips: %1 red, %2 equal, %3 of 2 and 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfair harbours: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat spread: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexes of this terrain on the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexes of this terrain that carry a number chip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dots on its chips: how many of the 36 rolls of two dice pay this resource. A 6 or 8 has 5, a 2 or 12 has 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its chips showing a red 6 or 8, the likeliest rolls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most hexes of this terrain that touch one another in one patch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of pips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its pips against the resource with the most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest, among those on the board: the smaller, the fairer the trade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A corner&apos;s value is the pips of the three hexes that meet there, what a settlement on it earns: the best corner is the strongest start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairs of neighbouring hexes whose chips are both red, the same number, or a 2 and a 12.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2:1 harbours beside a red chip of their own resource, which trade the likeliest income at the best rate.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
