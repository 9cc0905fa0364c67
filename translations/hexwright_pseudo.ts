<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>BoardPlaces</name>
    <message>
        <source>corner %1</source>
        <translation>[çörñër %1 ~]</translation>
    </message>
    <message>
        <source>unfair %1</source>
        <translation>[ûñfâïr %1 ~]</translation>
    </message>
</context>
<context>
    <name>ControlTips</name>
    <message>
        <source>The pieces at hand: the sets you own, and the tiles, chips and ports a build may draw from them.</source>
        <translation>[Thë pïëçëš ât hâñd: thë šëtš ÿöû öwñ, âñd thë tïlëš, çhïpš âñd pörtš â bûïld mâÿ drâw fröm thëm. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Ready-made settings for common boards: choosing one sets the size, the land and sea, the ports and the pools.</source>
        <translation>[Rëâdÿ-mâdë šëttïñgš för çömmöñ böârdš: çhööšïñg öñë šëtš thë šïžë, thë lâñd âñd šëâ, thë pörtš âñd thë pöölš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The board's shape and size: rectangles 9 to 19 hexes wide and hexagons of several sizes, as the sets at hand allow.</source>
        <translation>[Thë böârd'š šhâpë âñd šïžë: rëçtâñglëš 9 tö 19 hëxëš wïdë âñd hëxâgöñš öf šëvërâl šïžëš, âš thë šëtš ât hâñd âllöw. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>How the board's hexes split into land and sea: left for more sea, right for more land, within what the size and the pools allow.</source>
        <translation>[Höw thë böârd'š hëxëš šplït ïñtö lâñd âñd šëâ: lëft för mörë šëâ, rïght för mörë lâñd, wïthïñ whât thë šïžë âñd thë pöölš âllöw. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>How many ports go round the coast, from none to what the port pool holds.</source>
        <translation>[Höw mâñÿ pörtš gö röûñd thë çöâšt, fröm ñöñë tö whât thë pört pööl höldš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>How the land is laid: Random Tiles scatters it, Dice Islands grows islands of rolled sizes, Terrain Generator raises it from a height map, Rivers splits it into islands.</source>
        <translation>[Höw thë lâñd ïš lâïd: Râñdöm Tïlëš šçâttërš ït, Dïçë Ïšlâñdš gröwš ïšlâñdš öf röllëd šïžëš, Tërrâïñ Gëñërâtör râïšëš ït fröm â hëïght mâp, Rïvërš šplïtš ït ïñtö ïšlâñdš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>How a build is shown: Slow, Medium and Fast let you watch the world being laid, Instant shows it finished.</source>
        <translation>[Höw â bûïld ïš šhöwñ: Slöw, Mëdïûm âñd Fâšt lët ÿöû wâtçh thë wörld bëïñg lâïd, Ïñštâñt šhöwš ït fïñïšhëd. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>How many islands Dice Islands starts with: 1 to 6.</source>
        <translation>[Höw mâñÿ ïšlâñdš Dïçë Ïšlâñdš štârtš wïth: 1 tö 6. ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The die rolled for the size of each first island: d2 to d20.</source>
        <translation>[Thë dïë röllëd för thë šïžë öf ëâçh fïršt ïšlâñd: d2 tö d20. ~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>A second die added to each first island's size: none, or d2 to d20.</source>
        <translation>[Â šëçöñd dïë âddëd tö ëâçh fïršt ïšlâñd'š šïžë: ñöñë, ör d2 tö d20. ~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Hexes added to each first island's size: none, or 1 to 10.</source>
        <translation>[Hëxëš âddëd tö ëâçh fïršt ïšlâñd'š šïžë: ñöñë, ör 1 tö 10. ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The die rolled for the size of each later island: d2 to d8.</source>
        <translation>[Thë dïë röllëd för thë šïžë öf ëâçh lâtër ïšlâñd: d2 tö d8. ~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Hexes added to each later island's size: none, or 1 to 5.</source>
        <translation>[Hëxëš âddëd tö ëâçh lâtër ïšlâñd'š šïžë: ñöñë, ör 1 tö 5. ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>How rough the Terrain Generator's height map is, 0 to 100: low gives one smooth mass of land, high many scattered hills.</source>
        <translation>[Höw röûgh thë Tërrâïñ Gëñërâtör'š hëïght mâp ïš, 0 tö 100: löw gïvëš öñë šmööth mâšš öf lâñd, hïgh mâñÿ šçâttërëd hïllš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>How many islands Rivers splits the land into: 2 to 6.</source>
        <translation>[Höw mâñÿ ïšlâñdš Rïvërš šplïtš thë lâñd ïñtö: 2 tö 6. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The fewest hexes an island of Rivers may have: 1 to 20.</source>
        <translation>[Thë fëwëšt hëxëš âñ ïšlâñd öf Rïvërš mâÿ hâvë: 1 tö 20. ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Where number chips may lie: anywhere, with no red 6 or 8 beside another, or with no equal or red numbers side by side.</source>
        <translation>[Whërë ñûmbër çhïpš mâÿ lïë: âñÿwhërë, wïth ñö rëd 6 ör 8 bëšïdë âñöthër, ör wïth ñö ëqûâl ör rëd ñûmbërš šïdë bÿ šïdë. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (Ctrl+B).</source>
        <translation>[Bûïldš â ñëw wörld wïth thëšë šëttïñgš (Ctrl+B). ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The world on the board as text: copy it to share the world, or paste a code and press Load Code.</source>
        <translation>[Thë wörld öñ thë böârd âš tëxt: çöpÿ ït tö šhârë thë wörld, ör pâštë â çödë âñd prëšš Löâd Cödë. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Shows the world whose code is in the box.</source>
        <translation>[Shöwš thë wörld whöšë çödë ïš ïñ thë böx. ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 1 or 2.</source>
        <translation>[Bâšë gâmë böxëš öf thïš ëdïtïöñ: 1 ör 2. ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 to 2.</source>
        <translation>[5-6 plâÿër ëxtëñšïöñš öf thïš ëdïtïöñ: 0 tö 2. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 0 or 1.</source>
        <translation>[Bâšë gâmë böxëš öf thïš ëdïtïöñ: 0 ör 1. ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 or 1.</source>
        <translation>[5-6 plâÿër ëxtëñšïöñš öf thïš ëdïtïöñ: 0 ör 1. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>How many tiles of this terrain a build may use, from none to all the sets at hand hold.</source>
        <translation>[Höw mâñÿ tïlëš öf thïš tërrâïñ â bûïld mâÿ ûšë, fröm ñöñë tö âll thë šëtš ât hâñd höld. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>How many chips of this number a build may use, from none to all the sets at hand hold.</source>
        <translation>[Höw mâñÿ çhïpš öf thïš ñûmbër â bûïld mâÿ ûšë, fröm ñöñë tö âll thë šëtš ât hâñd höld. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>How many ports of this kind a build may use, from none to all the sets at hand hold.</source>
        <translation>[Höw mâñÿ pörtš öf thïš kïñd â bûïld mâÿ ûšë, fröm ñöñë tö âll thë šëtš ât hâñd höld. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CriterionWords</name>
    <message>
        <source>6 and 8 never neighbours</source>
        <translation>[6 âñd 8 ñëvër ñëïghböûrš ~~~~~~~~]</translation>
    </message>
    <message>
        <source>6 and 8 neighbours %1 (none)</source>
        <translation>[6 âñd 8 ñëïghböûrš %1 (ñöñë) ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Equal numbers never neighbours</source>
        <translation>[Ëqûâl ñûmbërš ñëvër ñëïghböûrš ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>equal neighbours %1 (none)</source>
        <translation>[ëqûâl ñëïghböûrš %1 (ñöñë) ~~~~~~~~]</translation>
    </message>
    <message>
        <source>2 and 12 never neighbours</source>
        <translation>[2 âñd 12 ñëvër ñëïghböûrš ~~~~~~~~]</translation>
    </message>
    <message>
        <source>2 and 12 neighbours %1 (none)</source>
        <translation>[2 âñd 12 ñëïghböûrš %1 (ñöñë) ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Largest same-terrain group at most</source>
        <translation>[Lârgëšt šâmë-tërrâïñ gröûp ât möšt ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>group %1 (at most %2)</source>
        <translation>[gröûp %1 (ât möšt %2) ~~~~~]</translation>
    </message>
    <message>
        <source>Pip spread at most</source>
        <translation>[Pïp šprëâd ât möšt ~~~~~]</translation>
    </message>
    <message>
        <source>pip spread %1 (at most %2)</source>
        <translation>[pïp šprëâd %1 (ât möšt %2) ~~~~~~~]</translation>
    </message>
    <message>
        <source>Corner value at most</source>
        <translation>[Cörñër vâlûë ât möšt ~~~~~~]</translation>
    </message>
    <message>
        <source>corner %1 (at most %2)</source>
        <translation>[çörñër %1 (ât möšt %2) ~~~~~]</translation>
    </message>
    <message>
        <source>No 2:1 harbour on its own resource's 6 or 8</source>
        <translation>[Nö 2:1 hârböûr öñ ïtš öwñ rëšöûrçë'š 6 ör 8 ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>unfair harbours %1 (none)</source>
        <translation>[ûñfâïr hârböûrš %1 (ñöñë) ~~~~~~~]</translation>
    </message>
    <message>
        <source>Every inland corner at least</source>
        <translation>[Ëvërÿ ïñlâñd çörñër ât lëâšt ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>inland corner %1 (at least %2)</source>
        <translation>[ïñlâñd çörñër %1 (ât lëâšt %2) ~~~~~~~~]</translation>
    </message>
    <message>
        <source>No number twice on one resource</source>
        <translation>[Nö ñûmbër twïçë öñ öñë rëšöûrçë ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>repeated numbers %1 (none)</source>
        <translation>[rëpëâtëd ñûmbërš %1 (ñöñë) ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Seat spread of the opening at most</source>
        <translation>[Sëât šprëâd öf thë öpëñïñg ât möšt ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>seat spread %1 (at most %2)</source>
        <translation>[šëât šprëâd %1 (ât möšt %2) ~~~~~~~]</translation>
    </message>
    <message>
        <source>, </source>
        <translation>[,  ~]</translation>
    </message>
    <message>
        <source>misses: %1</source>
        <translation>[mïššëš: %1 ~]</translation>
    </message>
    <message>
        <source>sea</source>
        <translation>[šëâ ~]</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>[%1 %2 ~]</translation>
    </message>
    <message>
        <source>desert</source>
        <translation>[dëšërt ~]</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>[ëmptÿ ~]</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>[%1, %2, %3 ~]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>[%1: %2 ~]</translation>
    </message>
    <message>
        <source>3:1 harbour</source>
        <translation>[3:1 hârböûr ~~]</translation>
    </message>
    <message>
        <source>%1 2:1 harbour</source>
        <translation>[%1 2:1 hârböûr ~~~]</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>[%1 bëšïdë %2 ~]</translation>
    </message>
    <message>
        <source>sheep</source>
        <translation>[šhëëp ~]</translation>
    </message>
    <message>
        <source>ore</source>
        <translation>[örë ~]</translation>
    </message>
    <message>
        <source>wood</source>
        <translation>[wööd ~]</translation>
    </message>
    <message>
        <source>clay</source>
        <translation>[çlâÿ ~]</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>[whëât ~]</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>[göld ~]</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>[%1 × %2 ~]</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>[%1 (fröm %2) ~]</translation>
    </message>
    <message>
        <source>Halvane Classic</source>
        <translation>[Hâlvâñë Clâššïç ~~~~]</translation>
    </message>
    <message>
        <source>Halvane Classic 5-6 player extension</source>
        <translation>[Hâlvâñë Clâššïç 5-6 plâÿër ëxtëñšïöñ ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Halvane Tides</source>
        <translation>[Hâlvâñë Tïdëš ~~~]</translation>
    </message>
    <message>
        <source>Halvane Tides 5-6 player extension</source>
        <translation>[Hâlvâñë Tïdëš 5-6 plâÿër ëxtëñšïöñ ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>[ñörth-ëâšt ~~]</translation>
    </message>
    <message>
        <source>east</source>
        <translation>[ëâšt ~]</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>[šöûth-ëâšt ~~]</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>[šöûth-wëšt ~~]</translation>
    </message>
    <message>
        <source>west</source>
        <translation>[wëšt ~]</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>[ñörth-wëšt ~~]</translation>
    </message>
    <message>
        <source>%1 (row %2, hex %3)</source>
        <translation>[%1 (röw %2, hëx %3) ~~~]</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>[Röw %1: %2 ~]</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>[Sëtûp ~]</translation>
    </message>
    <message>
        <source>Setup: %1</source>
        <translation>[Sëtûp: %1 ~]</translation>
    </message>
    <message>
        <source>Tiles (%1)</source>
        <translation>[Tïlëš (%1) ~]</translation>
    </message>
    <message>
        <source>Number chips (%1)</source>
        <translation>[Nûmbër çhïpš (%1) ~~~~]</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>[ñûmbër %1 ~]</translation>
    </message>
    <message>
        <source>Harbours (%1)</source>
        <translation>[Hârböûrš (%1) ~~]</translation>
    </message>
    <message>
        <source>Row by row, from the top, hexes from the left</source>
        <translation>[Röw bÿ röw, fröm thë töp, hëxëš fröm thë lëft ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Then the harbours</source>
        <translation>[Thëñ thë hârböûrš ~~~~~]</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>[Röw %1 ~]</translation>
    </message>
    <message>
        <source>Row %1, hex %2</source>
        <translation>[Röw %1, hëx %2 ~~]</translation>
    </message>
    <message>
        <source>on the sea at row %1, hex %2, facing %3</source>
        <translation>[öñ thë šëâ ât röw %1, hëx %2, fâçïñg %3 ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>facing %1</source>
        <translation>[fâçïñg %1 ~]</translation>
    </message>
    <message>
        <source>equal numbers never neighbours</source>
        <translation>[ëqûâl ñûmbërš ñëvër ñëïghböûrš ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>largest same-terrain group at most %1</source>
        <translation>[lârgëšt šâmë-tërrâïñ gröûp ât möšt %1 ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>pip spread at most %1</source>
        <translation>[pïp šprëâd ât möšt %1 ~~~~~~]</translation>
    </message>
    <message>
        <source>corner value at most %1</source>
        <translation>[çörñër vâlûë ât möšt %1 ~~~~~~]</translation>
    </message>
    <message>
        <source>no 2:1 harbour on its own resource's 6 or 8</source>
        <translation>[ñö 2:1 hârböûr öñ ïtš öwñ rëšöûrçë'š 6 ör 8 ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>every inland corner at least %1</source>
        <translation>[ëvërÿ ïñlâñd çörñër ât lëâšt %1 ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>no number twice on one resource</source>
        <translation>[ñö ñûmbër twïçë öñ öñë rëšöûrçë ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>seat spread at most %1</source>
        <translation>[šëât šprëâd ât möšt %1 ~~~~~~]</translation>
    </message>
    <message>
        <source>; </source>
        <translation>[;  ~]</translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this Hexwright reads format %2.</source>
        <translation>[Thïš lïñk wâš mâdë bÿ â ñëwër Hëxwrïght (förmât %1); thïš Hëxwrïght rëâdš förmât %2. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>This link holds no world code.</source>
        <translation>[Thïš lïñk höldš ñö wörld çödë. ~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Board &amp;Settings</source>
        <translation>[Böârd &amp;Sëttïñgš ~~~~]</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>[Sïžë: ~]</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>[Tïlë Dïštrïbûtïöñ ~~~~~]</translation>
    </message>
    <message>
        <source>Sea Tiles:</source>
        <translation>[Sëâ Tïlëš: ~~]</translation>
    </message>
    <message>
        <source>Land Tiles:</source>
        <translation>[Lâñd Tïlëš: ~~]</translation>
    </message>
    <message>
        <source>Ports:</source>
        <translation>[Pörtš: ~]</translation>
    </message>
    <message>
        <source>Build S&amp;ettings:</source>
        <translation>[Bûïld S&amp;ëttïñgš: ~~~~]</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>[Mëthöd: ~]</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>[Spëëd: ~]</translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation>[Ïñïtïâl Ïšlâñdš: ~~~~]</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>[Rëmâïñïñg Ïšlâñdš: ~~~~~]</translation>
    </message>
    <message>
        <source>Hill Factor:</source>
        <translation>[Hïll Fâçtör: ~~~]</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>[Nûmbër öf Ïšlâñdš: ~~~~~]</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>[Mïñïmûm Ïšlâñd Ârëâ: ~~~~~~]</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>[Nûmbërš: ~]</translation>
    </message>
    <message>
        <source>&amp;Build World</source>
        <translation>[&amp;Bûïld Wörld ~~]</translation>
    </message>
    <message>
        <source>&amp;World Code:</source>
        <translation>[&amp;Wörld Cödë: ~~]</translation>
    </message>
    <message>
        <source>&amp;Load Code</source>
        <translation>[&amp;Löâd Cödë ~~]</translation>
    </message>
    <message>
        <source>Preset &amp;Configurations:</source>
        <translation>[Prëšët &amp;Cöñfïgûrâtïöñš: ~~~~~~~]</translation>
    </message>
    <message>
        <source>Pastures:</source>
        <translation>[Pâštûrëš: ~~]</translation>
    </message>
    <message>
        <source>Mountains:</source>
        <translation>[Möûñtâïñš: ~~]</translation>
    </message>
    <message>
        <source>Forests:</source>
        <translation>[Förëštš: ~]</translation>
    </message>
    <message>
        <source>Hills:</source>
        <translation>[Hïllš: ~]</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>[Fïëldš: ~]</translation>
    </message>
    <message>
        <source>Goldmines:</source>
        <translation>[Göldmïñëš: ~~]</translation>
    </message>
    <message>
        <source>Deserts:</source>
        <translation>[Dëšërtš: ~]</translation>
    </message>
    <message>
        <source>Sheep:</source>
        <translation>[Shëëp: ~]</translation>
    </message>
    <message>
        <source>Ore:</source>
        <translation>[Örë: ~]</translation>
    </message>
    <message>
        <source>Wood:</source>
        <translation>[Wööd: ~]</translation>
    </message>
    <message>
        <source>Clay:</source>
        <translation>[Clâÿ: ~]</translation>
    </message>
    <message>
        <source>Wheat:</source>
        <translation>[Whëât: ~]</translation>
    </message>
    <message>
        <source>Base Game:</source>
        <translation>[Bâšë Gâmë: ~~]</translation>
    </message>
    <message>
        <source>5-6 Player:</source>
        <translation>[5-6 Plâÿër: ~~]</translation>
    </message>
    <message>
        <source>L&amp;oad World Code...	Ctrl+O</source>
        <translation>[L&amp;öâd Wörld Cödë... ~~~~~]	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save World Code...	Ctrl+S</source>
        <translation>[&amp;Sâvë Wörld Cödë... ~~~~~]	Ctrl+S</translation>
    </message>
    <message>
        <source>Save World &amp;Image...	Ctrl+I</source>
        <translation>[Sâvë Wörld &amp;Ïmâgë... ~~~~~~]	Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Print World Image...	Ctrl+P</source>
        <translation>[&amp;Prïñt Wörld Ïmâgë... ~~~~~~]	Ctrl+P</translation>
    </message>
    <message>
        <source>Copy Share &amp;Link	Ctrl+L</source>
        <translation>[Cöpÿ Shârë &amp;Lïñk ~~~~]	Ctrl+L</translation>
    </message>
    <message>
        <source>Loa&amp;d Settings...</source>
        <translation>[Löâ&amp;d Sëttïñgš... ~~~~]</translation>
    </message>
    <message>
        <source>S&amp;ave Settings...</source>
        <translation>[S&amp;âvë Sëttïñgš... ~~~~]</translation>
    </message>
    <message>
        <source>&amp;Reset Settings</source>
        <translation>[&amp;Rëšët Sëttïñgš ~~~~]</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>[Ë&amp;xït ~]</translation>
    </message>
    <message>
        <source>&amp;Hide Configuration and Settings	Ctrl+H</source>
        <translation>[&amp;Hïdë Cöñfïgûrâtïöñ âñd Sëttïñgš ~~~~~~~~~~]	Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Build World	Ctrl+B</source>
        <translation>[&amp;Bûïld Wörld ~~]	Ctrl+B</translation>
    </message>
    <message>
        <source>Bac&amp;k	Alt+Left</source>
        <translation>[Bâç&amp;k ~]	Alt+Left</translation>
    </message>
    <message>
        <source>&amp;Forward	Alt+Right</source>
        <translation>[&amp;Förwârd ~]	Alt+Right</translation>
    </message>
    <message>
        <source>Ba&amp;lanced Builds...</source>
        <translation>[Bâ&amp;lâñçëd Bûïldš... ~~~~~]</translation>
    </message>
    <message>
        <source>World S&amp;tatistics	Ctrl+T</source>
        <translation>[Wörld S&amp;tâtïštïçš ~~~~]	Ctrl+T</translation>
    </message>
    <message>
        <source>Show Balance &amp;Marks	Ctrl+M</source>
        <translation>[Shöw Bâlâñçë &amp;Mârkš ~~~~~]	Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>[&amp;Âböût ~]</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>[&amp;Fïlë ~]</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>[&amp;Vïëw ~]</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>[&amp;Hëlp ~]</translation>
    </message>
    <message>
        <source>Set&amp;up Sheet	Ctrl+U</source>
        <translation>[Sët&amp;ûp Shëët ~~]	Ctrl+U</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>[Thërë ïš ñö pïçtûrë tö šâvë. ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>There is not enough memory to encode the picture.</source>
        <translation>[Thërë ïš ñöt ëñöûgh mëmörÿ tö ëñçödë thë pïçtûrë. ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>[Thë PDF çöûld ñöt bë štârtëd. ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The share link is too long for a QR code.</source>
        <translation>[Thë šhârë lïñk ïš töö löñg för â QR çödë. ~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>best corners (yellow: most pips)</source>
        <translation>[bëšt çörñërš (ÿëllöw: möšt pïpš) ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>seats' openings</source>
        <translation>[šëâtš' öpëñïñgš ~~~~]</translation>
    </message>
    <message>
        <source>unfair 2:1 harbour</source>
        <translation>[ûñfâïr 2:1 hârböûr ~~~~~]</translation>
    </message>
    <message>
        <source>seats (snake order, two corners each)</source>
        <translation>[šëâtš (šñâkë ördër, twö çörñërš ëâçh) ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours:</source>
        <translation>[Bëšt çörñërš âñd ûñfâïr hârböûrš: ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Board picture</source>
        <translation>[Böârd pïçtûrë ~~~]</translation>
    </message>
    <message>
        <source>The world's board</source>
        <translation>[Thë wörld'š böârd ~~~~~]</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>[Thïš šçrëëñ ~~]</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>[Cölöûrš ~]</translation>
    </message>
    <message>
        <source>As the system sets them</source>
        <translation>[Âš thë šÿštëm šëtš thëm ~~~~~~~]</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>[Lïght ~]</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>[Dârk ~]</translation>
    </message>
    <message>
        <source>Keep the screen on while a board is shown</source>
        <translation>[Këëp thë šçrëëñ öñ whïlë â böârd ïš šhöwñ ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The board in words</source>
        <translation>[Thë böârd ïñ wördš ~~~~~]</translation>
    </message>
    <message>
        <source>World built.</source>
        <translation>[Wörld bûïlt. ~~~]</translation>
    </message>
    <message>
        <source>World built: balanced.</source>
        <translation>[Wörld bûïlt: bâlâñçëd. ~~~~~~~]</translation>
    </message>
    <message>
        <source>World built: not balanced; it misses: %1.</source>
        <translation>[Wörld bûïlt: ñöt bâlâñçëd; ït mïššëš: %1. ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>[Fït ~]</translation>
    </message>
    <message>
        <source>Build World</source>
        <translation>[Bûïld Wörld ~~]</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>[Stöp ~]</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>[Shârë ~]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>[Sëttïñgš ~]</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>[Stâtïštïçš ~~]</translation>
    </message>
    <message>
        <source>Seed and balance</source>
        <translation>[Sëëd âñd bâlâñçë ~~~~]</translation>
    </message>
    <message>
        <source>Balanced builds</source>
        <translation>[Bâlâñçëd bûïldš ~~~~]</translation>
    </message>
    <message>
        <source>A balanced world meets</source>
        <translation>[Â bâlâñçëd wörld mëëtš ~~~~~~~]</translation>
    </message>
    <message>
        <source>Worlds to try at most</source>
        <translation>[Wörldš tö trÿ ât möšt ~~~~~~]</translation>
    </message>
    <message>
        <source>Seats in the opening</source>
        <translation>[Sëâtš ïñ thë öpëñïñg ~~~~~~]</translation>
    </message>
    <message>
        <source>Rearrange a near miss until it passes</source>
        <translation>[Rëârrâñgë â ñëâr mïšš ûñtïl ït pâššëš ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Settings text and files</source>
        <translation>[Sëttïñgš tëxt âñd fïlëš ~~~~~~~]</translation>
    </message>
    <message>
        <source>Save Settings…</source>
        <translation>[Sâvë Sëttïñgš… ~~~~]</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>[Öpëñ Sëttïñgš… ~~~~]</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>[Rëšët Sëttïñgš ~~~~]</translation>
    </message>
    <message>
        <source>Show balance marks on the board</source>
        <translation>[Shöw bâlâñçë mârkš öñ thë böârd ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>[Cöpÿ ~]</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>[Sëñd ~]</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>[Öpëñ ~]</translation>
    </message>
    <message>
        <source>Save World Code…</source>
        <translation>[Sâvë Wörld Cödë… ~~~~]</translation>
    </message>
    <message>
        <source>Open File…</source>
        <translation>[Öpëñ Fïlë… ~~]</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>[Pïçtûrë ~]</translation>
    </message>
    <message>
        <source>as on this screen</source>
        <translation>[âš öñ thïš šçrëëñ ~~~~~]</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>[Sâvë Pïçtûrë ~~~]</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>[Prïñt… ~]</translation>
    </message>
    <message>
        <source>Initial islands, die</source>
        <translation>[Ïñïtïâl ïšlâñdš, dïë ~~~~~~]</translation>
    </message>
    <message>
        <source>Initial islands, extra die</source>
        <translation>[Ïñïtïâl ïšlâñdš, ëxtrâ dïë ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Initial islands, bonus</source>
        <translation>[Ïñïtïâl ïšlâñdš, böñûš ~~~~~~~]</translation>
    </message>
    <message>
        <source>Remaining islands, bonus</source>
        <translation>[Rëmâïñïñg ïšlâñdš, böñûš ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>[Ârë ÿöû šûrë ÿöû wâñt tö rëšët âll šëttïñgš tö thë dëfâûlt? ~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>This text is %1 characters long; a world code or link is never longer than %2.</source>
        <translation>[Thïš tëxt ïš %1 çhârâçtërš löñg; â wörld çödë ör lïñk ïš ñëvër löñgër thâñ %2. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>This world code is damaged or incomplete: it ends before the world does, or holds values no world has. Check that the whole link was copied.</source>
        <translation>[Thïš wörld çödë ïš dâmâgëd ör ïñçömplëtë: ït ëñdš bëförë thë wörld döëš, ör höldš vâlûëš ñö wörld hâš. Chëçk thât thë whölë lïñk wâš çöpïëd. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Building…</source>
        <translation>[Bûïldïñg… ~~]</translation>
    </message>
    <message>
        <source>Stopped; the board shown is as it was.</source>
        <translation>[Stöppëd; thë böârd šhöwñ ïš âš ït wâš. ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295, or empty.</source>
        <translation>[Thë šëëd mûšt bë â whölë ñûmbër fröm 0 tö 4294967295, ör ëmptÿ. ~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Seed %1. The link to build it again: %2</source>
        <translation>[Sëëd %1. Thë lïñk tö bûïld ït âgâïñ: %2 ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Built from the link's settings and seed; the link below opens this very world.</source>
        <translation>[Bûïlt fröm thë lïñk'š šëttïñgš âñd šëëd; thë lïñk bëlöw öpëñš thïš vërÿ wörld. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>This settings text is %1 characters long; a settings text is never longer than %2.</source>
        <translation>[Thïš šëttïñgš tëxt ïš %1 çhârâçtërš löñg; â šëttïñgš tëxt ïš ñëvër löñgër thâñ %2. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>[Âš thë böârd ïš mâdë för (4 ör 6) ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>[Lâñgûâgë ~]</translation>
    </message>
    <message>
        <source>As the browser sets it</source>
        <translation>[Âš thë bröwšër šëtš ït ~~~~~~~]</translation>
    </message>
    <message>
        <source>Preset Configurations</source>
        <translation>[Prëšët Cöñfïgûrâtïöñš ~~~~~~]</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>[Prëšët ~]</translation>
    </message>
    <message>
        <source>Board Settings</source>
        <translation>[Böârd Sëttïñgš ~~~~]</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>[Sïžë ~]</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>[Tïlë Dïštrïbûtïöñ ~~~~~]</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>[Pörtš ~]</translation>
    </message>
    <message>
        <source>Build Settings</source>
        <translation>[Bûïld Sëttïñgš ~~~~]</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>[Mëthöd ~]</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>[Spëëd ~]</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>[Nûmbërš ~]</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>[Sëtš ~]</translation>
    </message>
    <message>
        <source>Halvane Classic, base game</source>
        <translation>[Hâlvâñë Clâššïç, bâšë gâmë ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Halvane Classic, 5-6 players</source>
        <translation>[Hâlvâñë Clâššïç, 5-6 plâÿërš ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Halvane Tides, base game</source>
        <translation>[Hâlvâñë Tïdëš, bâšë gâmë ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Halvane Tides, 5-6 players</source>
        <translation>[Hâlvâñë Tïdëš, 5-6 plâÿërš ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Halvane Keeps, base game</source>
        <translation>[Hâlvâñë Këëpš, bâšë gâmë ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Halvane Keeps, 5-6 players</source>
        <translation>[Hâlvâñë Këëpš, 5-6 plâÿërš ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>[Lâñd Pööl ~~]</translation>
    </message>
    <message>
        <source>Pastures</source>
        <translation>[Pâštûrëš ~]</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>[Möûñtâïñš ~~]</translation>
    </message>
    <message>
        <source>Forests</source>
        <translation>[Förëštš ~]</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>[Hïllš ~]</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>[Fïëldš ~]</translation>
    </message>
    <message>
        <source>Goldmines</source>
        <translation>[Göldmïñëš ~~]</translation>
    </message>
    <message>
        <source>Deserts</source>
        <translation>[Dëšërtš ~]</translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation>[Nûmbër Pööl ~~]</translation>
    </message>
    <message>
        <source>Chips 2</source>
        <translation>[Chïpš 2 ~]</translation>
    </message>
    <message>
        <source>Chips 3</source>
        <translation>[Chïpš 3 ~]</translation>
    </message>
    <message>
        <source>Chips 4</source>
        <translation>[Chïpš 4 ~]</translation>
    </message>
    <message>
        <source>Chips 5</source>
        <translation>[Chïpš 5 ~]</translation>
    </message>
    <message>
        <source>Chips 6</source>
        <translation>[Chïpš 6 ~]</translation>
    </message>
    <message>
        <source>Chips 8</source>
        <translation>[Chïpš 8 ~]</translation>
    </message>
    <message>
        <source>Chips 9</source>
        <translation>[Chïpš 9 ~]</translation>
    </message>
    <message>
        <source>Chips 10</source>
        <translation>[Chïpš 10 ~]</translation>
    </message>
    <message>
        <source>Chips 11</source>
        <translation>[Chïpš 11 ~]</translation>
    </message>
    <message>
        <source>Chips 12</source>
        <translation>[Chïpš 12 ~]</translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation>[Pört Pööl ~~]</translation>
    </message>
    <message>
        <source>Sheep ports</source>
        <translation>[Shëëp pörtš ~~]</translation>
    </message>
    <message>
        <source>Ore ports</source>
        <translation>[Örë pörtš ~~]</translation>
    </message>
    <message>
        <source>Wood ports</source>
        <translation>[Wööd pörtš ~~]</translation>
    </message>
    <message>
        <source>Clay ports</source>
        <translation>[Clâÿ pörtš ~~]</translation>
    </message>
    <message>
        <source>Wheat ports</source>
        <translation>[Whëât pörtš ~~]</translation>
    </message>
    <message>
        <source>3:1 ports</source>
        <translation>[3:1 pörtš ~~]</translation>
    </message>
    <message>
        <source>It read: “%1”</source>
        <translation>[Ït rëâd: “%1” ~~]</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>[Sëëd ~]</translation>
    </message>
    <message>
        <source>(empty: a new one each build)</source>
        <translation>[(ëmptÿ: â ñëw öñë ëâçh bûïld) ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>random</source>
        <translation>[râñdöm ~]</translation>
    </message>
    <message>
        <source>Works offline once loaded. No cookies, no tracking: the world lives in the link.</source>
        <translation>[Wörkš öfflïñë öñçë löâdëd. Nö çöökïëš, ñö trâçkïñg: thë wörld lïvëš ïñ thë lïñk. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>[Bâçk ~]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>[Nëxt ~]</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>[Döñë ~]</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>[Sëtûp ~]</translation>
    </message>
    <message>
        <source>Lay it out</source>
        <translation>[Lâÿ ït öût ~~]</translation>
    </message>
    <message>
        <source>One row at a time</source>
        <translation>[Öñë röw ât â tïmë ~~~~~]</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>[Stëp %1 öf %2 ~~]</translation>
    </message>
    <message>
        <source>None of the link's settings could be read, so the default settings were used with its seed; the link below opens this very world.</source>
        <translation>[Nöñë öf thë lïñk'š šëttïñgš çöûld bë rëâd, šö thë dëfâûlt šëttïñgš wërë ûšëd wïth ïtš šëëd; thë lïñk bëlöw öpëñš thïš vërÿ wörld. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Balanced: meets every chosen criterion.</source>
        <translation>[Bâlâñçëd: mëëtš ëvërÿ çhöšëñ çrïtërïöñ. ~~~~~~~~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>Not balanced: misses %1 of %n criteria.</source>
        <translation>
            <numerusform>[Nöt bâlâñçëd: mïššëš %1 öf %n çrïtërïâ. ~~~~~~~~~~~~]</numerusform><numerusform>[Nöt bâlâñçëd: mïššëš %1 öf %n çrïtërïâ. ~~~~~~~~~~~~]</numerusform></translation>
    </message>
    <message>
        <source>seat</source>
        <translation>[šëât ~]</translation>
    </message>
    <message>
        <source>pips</source>
        <translation>[pïpš ~]</translation>
    </message>
    <message>
        <source>corners</source>
        <translation>[çörñërš ~]</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>[rëšöûrçë ~]</translation>
    </message>
    <message>
        <source>hexes</source>
        <translation>[hëxëš ~]</translation>
    </message>
    <message>
        <source>chips</source>
        <translation>[çhïpš ~]</translation>
    </message>
    <message>
        <source>red</source>
        <translation>[rëd ~]</translation>
    </message>
    <message>
        <source>group</source>
        <translation>[gröûp ~]</translation>
    </message>
    <message>
        <source>pip spread</source>
        <translation>[pïp šprëâd ~~]</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>[bëšt çörñër ~~]</translation>
    </message>
    <message>
        <source>least inland corner</source>
        <translation>[lëâšt ïñlâñd çörñër ~~~~~~]</translation>
    </message>
    <message>
        <source>numbers repeated on a resource</source>
        <translation>[ñûmbërš rëpëâtëd öñ â rëšöûrçë ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>seat spread</source>
        <translation>[šëât šprëâd ~~]</translation>
    </message>
    <message>
        <source>neighbouring chips</source>
        <translation>[ñëïghböûrïñg çhïpš ~~~~~]</translation>
    </message>
    <message>
        <source>unfair harbours</source>
        <translation>[ûñfâïr hârböûrš ~~~~]</translation>
    </message>
    <message>
        <source>equal</source>
        <translation>[ëqûâl ~]</translation>
    </message>
    <message>
        <source>2 and 12:</source>
        <translation>[2 âñd 12: ~~]</translation>
    </message>
    <message>
        <source>Drawing the board…</source>
        <translation>[Drâwïñg thë böârd… ~~~~~]</translation>
    </message>
    <message>
        <source>Show it</source>
        <translation>[Shöw ït ~]</translation>
    </message>
    <message>
        <source>Keep this board</source>
        <translation>[Këëp thïš böârd ~~~~]</translation>
    </message>
    <message>
        <source>The best so far misses: %1.</source>
        <translation>[Thë bëšt šö fâr mïššëš: %1. ~~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n worlds tried.</source>
        <translation>
            <numerusform>[%1 öf %n wörldš trïëd. ~~~~~]</numerusform><numerusform>[%1 öf %n wörldš trïëd. ~~~~~]</numerusform></translation>
    </message>
    <message>
        <source>Board</source>
        <translation>[Böârd ~]</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>[Zööm ~]</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>[Zööm öût ~]</translation>
    </message>
    <message>
        <source>Fit the board</source>
        <translation>[Fït thë böârd ~~~]</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>[Zööm ïñ ~]</translation>
    </message>
    <message>
        <source>World</source>
        <translation>[Wörld ~]</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>[Pâñëlš ~]</translation>
    </message>
    <message>
        <source>Settings text</source>
        <translation>[Sëttïñgš tëxt ~~~]</translation>
    </message>
    <message>
        <source>(as hexwright-cli settings and settings files hold it; paste one to set every control)</source>
        <translation>[(âš hëxwrïght-çlï šëttïñgš âñd šëttïñgš fïlëš höld ït; pâštë öñë tö šët ëvërÿ çöñtröl) ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Link to this world</source>
        <translation>[Lïñk tö thïš wörld ~~~~~]</translation>
    </message>
    <message>
        <source>World code</source>
        <translation>[Wörld çödë ~~]</translation>
    </message>
    <message>
        <source>(or a link to a world)</source>
        <translation>[(ör â lïñk tö â wörld) ~~~~~~~]</translation>
    </message>
    <message>
        <source>This link is far too long to be a Hexwright link.</source>
        <translation>[Thïš lïñk ïš fâr töö löñg tö bë â Hëxwrïght lïñk. ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>This link is damaged: it holds a broken %-escape.</source>
        <translation>[Thïš lïñk ïš dâmâgëd: ït höldš â brökëñ %-ëšçâpë. ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this page reads format %2.</source>
        <translation>[Thïš lïñk wâš mâdë bÿ â ñëwër Hëxwrïght (förmât %1); thïš pâgë rëâdš förmât %2. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The world code in this link is too long to be a world.</source>
        <translation>[Thë wörld çödë ïñ thïš lïñk ïš töö löñg tö bë â wörld. ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The seed in this build link must be a whole number from 0 to 4294967295.</source>
        <translation>[Thë šëëd ïñ thïš bûïld lïñk mûšt bë â whölë ñûmbër fröm 0 tö 4294967295. ~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The preset in this build link must be 0 to 7.</source>
        <translation>[Thë prëšët ïñ thïš bûïld lïñk mûšt bë 0 tö 7. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The method in this build link must be 0 to 3.</source>
        <translation>[Thë mëthöd ïñ thïš bûïld lïñk mûšt bë 0 tö 3. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The tries in this build link must be a whole number.</source>
        <translation>[Thë trïëš ïñ thïš bûïld lïñk mûšt bë â whölë ñûmbër. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>This link holds neither a world nor a build.</source>
        <translation>[Thïš lïñk höldš ñëïthër â wörld ñör â bûïld. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <translation>[QR çödë öf thë lïñk ~~~~~~]</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>[FÂÏL ~]</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>[pâšš ~]</translation>
    </message>
    <message>
        <source>balanced: yes</source>
        <translation>[bâlâñçëd: ÿëš ~~~]</translation>
    </message>
    <message>
        <source>balanced: no</source>
        <translation>[bâlâñçëd: ñö ~~~]</translation>
    </message>
    <message>
        <source>%1, bound</source>
        <translation>[%1, böûñd ~]</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (B).</source>
        <translation>[Bûïldš â ñëw wörld wïth thëšë šëttïñgš (B). ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>[Fïlë tÿpë ~~]</translation>
    </message>
    <message>
        <source>Press B to build a new world (while no text box has the focus).</source>
        <translation>[Prëšš B tö bûïld â ñëw wörld (whïlë ñö tëxt böx hâš thë föçûš). ~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>PoolShortage</name>
    <message numerus="yes">
        <source>The land pool is too small by %n tile(s). Either increase the number of lands in the land pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>[Thë lâñd pööl ïš töö šmâll bÿ %n tïlë(š). Ëïthër ïñçrëâšë thë ñûmbër öf lâñdš ïñ thë lâñd pööl, ör dëçrëâšë thë ñûmbër öf lâñd tïlëš tö bë ûšëd. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform><numerusform>[Thë lâñd pööl ïš töö šmâll bÿ %n tïlë(š). Ëïthër ïñçrëâšë thë ñûmbër öf lâñdš ïñ thë lâñd pööl, ör dëçrëâšë thë ñûmbër öf lâñd tïlëš tö bë ûšëd. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>The number pool is too small by %n chip(s). Either increase the number of numbers in the number pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>[Thë ñûmbër pööl ïš töö šmâll bÿ %n çhïp(š). Ëïthër ïñçrëâšë thë ñûmbër öf ñûmbërš ïñ thë ñûmbër pööl, ör dëçrëâšë thë ñûmbër öf lâñd tïlëš tö bë ûšëd. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform><numerusform>[Thë ñûmbër pööl ïš töö šmâll bÿ %n çhïp(š). Ëïthër ïñçrëâšë thë ñûmbër öf ñûmbërš ïñ thë ñûmbër pööl, ör dëçrëâšë thë ñûmbër öf lâñd tïlëš tö bë ûšëd. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>The port pool is too small by %n piece(s). Either increase the number of ports in the port pool, or decrease the number of ports to be used.</source>
        <translation>
            <numerusform>[Thë pört pööl ïš töö šmâll bÿ %n pïëçë(š). Ëïthër ïñçrëâšë thë ñûmbër öf pörtš ïñ thë pört pööl, ör dëçrëâšë thë ñûmbër öf pörtš tö bë ûšëd. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform><numerusform>[Thë pört pööl ïš töö šmâll bÿ %n pïëçë(š). Ëïthër ïñçrëâšë thë ñûmbër öf pörtš ïñ thë pört pööl, ör dëçrëâšë thë ñûmbër öf pörtš tö bë ûšëd. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>There are not enough sea hexes to fill all of the empty spaces. Please increase the number of land tiles used by at least %n.</source>
        <translation>
            <numerusform>[Thërë ârë ñöt ëñöûgh šëâ hëxëš tö fïll âll öf thë ëmptÿ špâçëš. Plëâšë ïñçrëâšë thë ñûmbër öf lâñd tïlëš ûšëd bÿ ât lëâšt %n. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform><numerusform>[Thërë ârë ñöt ëñöûgh šëâ hëxëš tö fïll âll öf thë ëmptÿ špâçëš. Plëâšë ïñçrëâšë thë ñûmbër öf lâñd tïlëš ûšëd bÿ ât lëâšt %n. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform></translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>The profile %1 is larger than any profile Hexwright writes, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>[Thë pröfïlë %1 ïš lârgër thâñ âñÿ pröfïlë Hëxwrïght wrïtëš, šö Hëxwrïght štârtš wïth ïtš dëfâûltš âñd lëâvëš ït âš ït ïš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The profile %1 is not a file but a pipe or a device, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>[Thë pröfïlë %1 ïš ñöt â fïlë bût â pïpë ör â dëvïçë, šö Hëxwrïght štârtš wïth ïtš dëfâûltš âñd lëâvëš ït âš ït ïš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Random Tiles</source>
        <translation>[Râñdöm Tïlëš ~~~]</translation>
    </message>
    <message>
        <source>Dice Islands</source>
        <translation>[Dïçë Ïšlâñdš ~~~]</translation>
    </message>
    <message>
        <source>Terrain Generator</source>
        <translation>[Tërrâïñ Gëñërâtör ~~~~~]</translation>
    </message>
    <message>
        <source>Rivers</source>
        <translation>[Rïvërš ~]</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>[Slöw ~]</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>[Mëdïûm ~]</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>[Fâšt ~]</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>[Ïñštâñt ~]</translation>
    </message>
    <message>
        <source>Any Combination</source>
        <translation>[Âñÿ Cömbïñâtïöñ ~~~~]</translation>
    </message>
    <message>
        <source>No Red Near Other Red</source>
        <translation>[Nö Rëd Nëâr Öthër Rëd ~~~~~~]</translation>
    </message>
    <message>
        <source>No Same or Red Adjacent</source>
        <translation>[Nö Sâmë ör Rëd Âdjâçëñt ~~~~~~~]</translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation>[Ïñïtïâl Ïšlâñdš: ~~~~]</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>[Rëmâïñïñg Ïšlâñdš: ~~~~~]</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>[Nûmbër öf Ïšlâñdš: ~~~~~]</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>[Mïñïmûm Ïšlâñd Ârëâ: ~~~~~~]</translation>
    </message>
    <message>
        <source>Maximum World Size</source>
        <translation>[Mâxïmûm Wörld Sïžë ~~~~~]</translation>
    </message>
    <message>
        <source>Sea Tiles: %1</source>
        <translation>[Sëâ Tïlëš: %1 ~~]</translation>
    </message>
    <message>
        <source>Land Tiles: %1</source>
        <translation>[Lâñd Tïlëš: %1 ~~~]</translation>
    </message>
    <message>
        <source>Hill Factor: %1</source>
        <translation>[Hïll Fâçtör: %1 ~~~]</translation>
    </message>
    <message>
        <source>32 Hexes (Rectangle)</source>
        <translation>[32 Hëxëš (Rëçtâñglë) ~~~~~~]</translation>
    </message>
    <message>
        <source>39 Hexes (Rectangle)</source>
        <translation>[39 Hëxëš (Rëçtâñglë) ~~~~~~]</translation>
    </message>
    <message>
        <source>46 Hexes (Rectangle)</source>
        <translation>[46 Hëxëš (Rëçtâñglë) ~~~~~~]</translation>
    </message>
    <message>
        <source>53 Hexes (Rectangle)</source>
        <translation>[53 Hëxëš (Rëçtâñglë) ~~~~~~]</translation>
    </message>
    <message>
        <source>60 Hexes (Rectangle)</source>
        <translation>[60 Hëxëš (Rëçtâñglë) ~~~~~~]</translation>
    </message>
    <message>
        <source>67 Hexes (Rectangle)</source>
        <translation>[67 Hëxëš (Rëçtâñglë) ~~~~~~]</translation>
    </message>
    <message>
        <source>19 Hexes (Hexagon + Water)</source>
        <translation>[19 Hëxëš (Hëxâgöñ + Wâtër) ~~~~~~~~]</translation>
    </message>
    <message>
        <source>30 Hexes (Hexagon + Water)</source>
        <translation>[30 Hëxëš (Hëxâgöñ + Wâtër) ~~~~~~~~]</translation>
    </message>
    <message>
        <source>36 Hexes (Hexagon + Barbarians)</source>
        <translation>[36 Hëxëš (Hëxâgöñ + Bârbârïâñš) ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>37 Hexes (Hexagon)</source>
        <translation>[37 Hëxëš (Hëxâgöñ) ~~~~~]</translation>
    </message>
    <message>
        <source>38 Hexes (Hexagon + Peninsula)</source>
        <translation>[38 Hëxëš (Hëxâgöñ + Pëñïñšûlâ) ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>51 Hexes (Hexagon + Barbarians)</source>
        <translation>[51 Hëxëš (Hëxâgöñ + Bârbârïâñš) ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>52 Hexes (Hexagon)</source>
        <translation>[52 Hëxëš (Hëxâgöñ) ~~~~~]</translation>
    </message>
    <message>
        <source>53 Hexes (Hexagon + Peninsula)</source>
        <translation>[53 Hëxëš (Hëxâgöñ + Pëñïñšûlâ) ~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>ShareStrip</name>
    <message>
        <source>Scan to open this world</source>
        <translation>[Sçâñ tö öpëñ thïš wörld ~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Share Link</source>
        <translation>[Shârë Lïñk ~~]</translation>
    </message>
    <message>
        <source>Print a &amp;QR code of the share link</source>
        <translation>[Prïñt â &amp;QR çödë öf thë šhârë lïñk ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Print the &amp;setup sheet</source>
        <translation>[Prïñt thë &amp;šëtûp šhëët ~~~~~~]</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>[Ït ïš â földër. ~~~~]</translation>
    </message>
</context>
<context>
    <name>WorldVerdict</name>
    <message>
        <source>not a complete world code</source>
        <translation>[ñöt â çömplëtë wörld çödë ~~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>Not a finished world: %n hexes carry chips no build gives them.</source>
        <translation>
            <numerusform>[Nöt â fïñïšhëd wörld: %n hëxëš çârrÿ çhïpš ñö bûïld gïvëš thëm. ~~~~~~~~~~~~~~~~~~~~~~]</numerusform><numerusform>[Nöt â fïñïšhëd wörld: %n hëxëš çârrÿ çhïpš ñö bûïld gïvëš thëm. ~~~~~~~~~~~~~~~~~~~~~~]</numerusform></translation>
    </message>
    <message>
        <source>not a finished world</source>
        <translation>[ñöt â fïñïšhëd wörld ~~~~~~]</translation>
    </message>
    <message>
        <source>Not a complete world code: these are the figures of what it decoded to.</source>
        <translation>[Nöt â çömplëtë wörld çödë: thëšë ârë thë fïgûrëš öf whât ït dëçödëd tö. ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source> Rearranged: chips, tiles and harbours were moved to meet the criteria.</source>
        <translation>[ Rëârrâñgëd: çhïpš, tïlëš âñd hârböûrš wërë mövëd tö mëët thë çrïtërïâ. ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>balanced, rearranged</source>
        <translation>[bâlâñçëd, rëârrâñgëd ~~~~~~]</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>[bâlâñçëd ~]</translation>
    </message>
    <message>
        <source>Fair: every chosen criterion is met.</source>
        <translation>[Fâïr: ëvërÿ çhöšëñ çrïtërïöñ ïš mët. ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Not fair. Missed: %1.</source>
        <translation>[Nöt fâïr. Mïššëd: %1. ~~~~~~]</translation>
    </message>
    <message>
        <source>building...</source>
        <translation>[bûïldïñg... ~~]</translation>
    </message>
    <message numerus="yes">
        <source>%n hexes of the board are empty</source>
        <translation>
            <numerusform>[%n hëxëš öf thë böârd ârë ëmptÿ ~~~~~~~~~~]</numerusform><numerusform>[%n hëxëš öf thë böârd ârë ëmptÿ ~~~~~~~~~~]</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n harbours face no land</source>
        <translation>
            <numerusform>[%n hârböûrš fâçë ñö lâñd ~~~~~~~]</numerusform><numerusform>[%n hârböûrš fâçë ñö lâñd ~~~~~~~]</numerusform></translation>
    </message>
    <message>
        <source>Not a finished world: %1. No build leaves a board so.</source>
        <translation>[Nöt â fïñïšhëd wörld: %1. Nö bûïld lëâvëš â böârd šö. ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>[, âñd  ~]</translation>
    </message>
    <message>
        <source>no world yet</source>
        <translation>[ñö wörld ÿët ~~~]</translation>
    </message>
    <message>
        <source>No world yet: build one, or load a world code.</source>
        <translation>[Nö wörld ÿët: bûïld öñë, ör löâd â wörld çödë. ~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>hexwright::CAboutDlg</name>
    <message>
        <source>About Hexwright</source>
        <translation>[Âböût Hëxwrïght ~~~~]</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>[Wëbšïtë: ~]</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>[ÖK ~]</translation>
    </message>
</context>
<context>
    <name>hexwright::CBalanceDlg</name>
    <message>
        <source>Balanced Builds</source>
        <translation>[Bâlâñçëd Bûïldš ~~~~]</translation>
    </message>
    <message>
        <source>&amp;Build only balanced worlds</source>
        <translation>[&amp;Bûïld öñlÿ bâlâñçëd wörldš ~~~~~~~~]</translation>
    </message>
    <message>
        <source>A balanced world has</source>
        <translation>[Â bâlâñçëd wörld hâš ~~~~~~]</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>[Âš thë böârd ïš mâdë för (4 ör 6) ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>&amp;Seats in the opening:</source>
        <translation>[&amp;Sëâtš ïñ thë öpëñïñg: ~~~~~~]</translation>
    </message>
    <message>
        <source>&amp;Rearrange the nearest world when none of the first passes</source>
        <translation>[&amp;Rëârrâñgë thë ñëârëšt wörld whëñ ñöñë öf thë fïršt pâššëš ~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>&amp;Worlds to try at most:</source>
        <translation>[&amp;Wörldš tö trÿ ât möšt: ~~~~~~~]</translation>
    </message>
    <message>
        <source>Build World tries worlds until one meets every criterion ticked below.</source>
        <translation>[Bûïld Wörld trïëš wörldš ûñtïl öñë mëëtš ëvërÿ çrïtërïöñ tïçkëd bëlöw. ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>How many players take two corners each in the opening, whose seat spread is judged and whose corners the board numbers.</source>
        <translation>[Höw mâñÿ plâÿërš tâkë twö çörñërš ëâçh ïñ thë öpëñïñg, whöšë šëât šprëâd ïš jûdgëd âñd whöšë çörñërš thë böârd ñûmbërš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>When the first worlds tried all miss, the nearest one has its chips, tiles and harbours swapped about until it passes.</source>
        <translation>[Whëñ thë fïršt wörldš trïëd âll mïšš, thë ñëârëšt öñë hâš ïtš çhïpš, tïlëš âñd hârböûrš šwâppëd âböût ûñtïl ït pâššëš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The search gives up after this many worlds and shows the nearest.</source>
        <translation>[Thë šëârçh gïvëš ûp âftër thïš mâñÿ wörldš âñd šhöwš thë ñëârëšt. ~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Keep these criteria.</source>
        <translation>[Këëp thëšë çrïtërïâ. ~~~~~~]</translation>
    </message>
    <message>
        <source>Leave the criteria as they were.</source>
        <translation>[Lëâvë thë çrïtërïâ âš thëÿ wërë. ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>No two neighbouring hexes both carry a red 6 or 8, the likeliest rolls.</source>
        <translation>[Nö twö ñëïghböûrïñg hëxëš böth çârrÿ â rëd 6 ör 8, thë lïkëlïëšt röllš. ~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>No two neighbouring hexes carry the same number.</source>
        <translation>[Nö twö ñëïghböûrïñg hëxëš çârrÿ thë šâmë ñûmbër. ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>No 2 and 12, the rarest rolls, on neighbouring hexes.</source>
        <translation>[Nö 2 âñd 12, thë rârëšt röllš, öñ ñëïghböûrïñg hëxëš. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The most hexes of one terrain that touch one another in one patch.</source>
        <translation>[Thë möšt hëxëš öf öñë tërrâïñ thât töûçh öñë âñöthër ïñ öñë pâtçh. ~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest: the smaller, the fairer the trade.</source>
        <translation>[Thë möšt pïpš öf â trâdëd rëšöûrçë mïñûš thë fëwëšt: thë šmâllër, thë fâïrër thë trâdë. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The pips of the three hexes that meet at the best corner, what the strongest start earns.</source>
        <translation>[Thë pïpš öf thë thrëë hëxëš thât mëët ât thë bëšt çörñër, whât thë štröñgëšt štârt ëârñš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>No 2:1 harbour beside a red chip of its own resource, which would trade the likeliest income at the best rate.</source>
        <translation>[Nö 2:1 hârböûr bëšïdë â rëd çhïp öf ïtš öwñ rëšöûrçë, whïçh wöûld trâdë thë lïkëlïëšt ïñçömë ât thë bëšt râtë. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Every corner of three land hexes earns at least this many pips, so that no inland start is worthless.</source>
        <translation>[Ëvërÿ çörñër öf thrëë lâñd hëxëš ëârñš ât lëâšt thïš mâñÿ pïpš, šö thât ñö ïñlâñd štârt ïš wörthlëšš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The hexes of one resource all carry different numbers.</source>
        <translation>[Thë hëxëš öf öñë rëšöûrçë âll çârrÿ dïffërëñt ñûmbërš. ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The pips of the best seat's two opening corners minus the worst seat's, with the seats choosing in snake order.</source>
        <translation>[Thë pïpš öf thë bëšt šëât'š twö öpëñïñg çörñërš mïñûš thë wöršt šëât'š, wïth thë šëâtš çhööšïñg ïñ šñâkë ördër. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>hexwright::CConfigTabCtrl</name>
    <message>
        <source>Sets</source>
        <translation>[Sëtš ~]</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>[Lâñd Pööl ~~]</translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation>[Nûmbër Pööl ~~]</translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation>[Pört Pööl ~~]</translation>
    </message>
</context>
<context>
    <name>hexwright::CMainDlg</name>
    <message>
        <source>Looking for a balanced world...</source>
        <translation>[Löökïñg för â bâlâñçëd wörld... ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>[Stöp ~]</translation>
    </message>
    <message>
        <source>It meets every criterion.</source>
        <translation>[Ït mëëtš ëvërÿ çrïtërïöñ. ~~~~~~~~]</translation>
    </message>
    <message>
        <source>It misses: %1.</source>
        <translation>[Ït mïššëš: %1. ~~~]</translation>
    </message>
    <message>
        <source>Stopped after %1 worlds. Show the best one found? %2</source>
        <translation>[Stöppëd âftër %1 wörldš. Shöw thë bëšt öñë föûñd? %2 ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>None of the %1 worlds tried meets every criterion. This one misses: %2.</source>
        <translation>[Nöñë öf thë %1 wörldš trïëd mëëtš ëvërÿ çrïtërïöñ. Thïš öñë mïššëš: %2. ~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Halvane World Codes (*.hwc)</source>
        <translation>[Hâlvâñë Wörld Cödëš (*.hwç) ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>[Âll Fïlëš (*.*) ~~~~]</translation>
    </message>
    <message>
        <source>Hexwright Settings (*.hws)</source>
        <translation>[Hëxwrïght Sëttïñgš (*.hwš) ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Could not save the file: </source>
        <translation>[Cöûld ñöt šâvë thë fïlë:  ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>[Ârë ÿöû šûrë ÿöû wâñt tö rëšët âll šëttïñgš tö thë dëfâûlt? ~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Could not open the file: </source>
        <translation>[Cöûld ñöt öpëñ thë fïlë:  ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>[Lâñ&amp;gûâgë ~]</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>[Sÿštëm lâñgûâgë ~~~~]</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>[Thë fïlë %1 çöûld ñöt bë wrïttëñ. ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>No printer is available; print to a PDF file instead.</source>
        <translation>[Nö prïñtër ïš âvâïlâblë; prïñt tö â PDF fïlë ïñštëâd. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job.</source>
        <translation>[Thë prïñtër %1 dïd ñöt âççëpt thë jöb. ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Could not print the world image.
</source>
        <translation>[Cöûld ñöt prïñt thë wörld ïmâgë.
 ~~~~~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>Saving to an image requires the %1 image writer(s) of the Qt image plugins, which could not be found. You can download them with your system's Qt packages. Would you like to go to the download page now?</source>
        <translation>
            <numerusform>[Sâvïñg tö âñ ïmâgë rëqûïrëš thë %1 ïmâgë wrïtër(š) öf thë Qt ïmâgë plûgïñš, whïçh çöûld ñöt bë föûñd. Ÿöû çâñ döwñlöâd thëm wïth ÿöûr šÿštëm'š Qt pâçkâgëš. Wöûld ÿöû lïkë tö gö tö thë döwñlöâd pâgë ñöw? ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform><numerusform>[Sâvïñg tö âñ ïmâgë rëqûïrëš thë %1 ïmâgë wrïtër(š) öf thë Qt ïmâgë plûgïñš, whïçh çöûld ñöt bë föûñd. Ÿöû çâñ döwñlöâd thëm wïth ÿöûr šÿštëm'š Qt pâçkâgëš. Wöûld ÿöû lïkë tö gö tö thë döwñlöâd pâgë ñöw? ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform></translation>
    </message>
    <message>
        <source>JPEG (*.jpg)</source>
        <translation>[JPËG (*.jpg) ~~~]</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>[Pörtâblë Nëtwörk Grâphïçš (*.pñg) ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>[Wïñdöwš Bïtmâp (*.bmp) ~~~~~~~]</translation>
    </message>
    <message>
        <source>Could not save the image: </source>
        <translation>[Cöûld ñöt šâvë thë ïmâgë:  ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Portable Network Graphics, 4 times larger (*.png)</source>
        <translation>[Pörtâblë Nëtwörk Grâphïçš, 4 tïmëš lârgër (*.pñg) ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>There is no world yet: build one, or load a world code.</source>
        <translation>[Thërë ïš ñö wörld ÿët: bûïld öñë, ör löâd â wörld çödë. ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 values in this settings file could not be read and took their defaults.</source>
        <translation>
            <numerusform>[%n öf thë %1 vâlûëš ïñ thïš šëttïñgš fïlë çöûld ñöt bë rëâd âñd töök thëïr dëfâûltš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform><numerusform>[%n öf thë %1 vâlûëš ïñ thïš šëttïñgš fïlë çöûld ñöt bë rëâd âñd töök thëïr dëfâûltš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform></translation>
    </message>
    <message>
        <source>There are not enough sea hexes to fill all of the empty spaces, and the land and number pools cannot give the land tiles that would take their place. Choose a smaller board, or add sets or pieces to the pools.</source>
        <translation>[Thërë ârë ñöt ëñöûgh šëâ hëxëš tö fïll âll öf thë ëmptÿ špâçëš, âñd thë lâñd âñd ñûmbër pöölš çâññöt gïvë thë lâñd tïlëš thât wöûld tâkë thëïr plâçë. Chööšë â šmâllër böârd, ör âdd šëtš ör pïëçëš tö thë pöölš. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Set the land tiles to %1, so that the sea of the sets fills the board, and build?</source>
        <translation>[Sët thë lâñd tïlëš tö %1, šö thât thë šëâ öf thë šëtš fïllš thë böârd, âñd bûïld? ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Hexwright world</source>
        <translation>[Hëxwrïght wörld ~~~~]</translation>
    </message>
</context>
<context>
    <name>hexwright::CSetupDlg</name>
    <message>
        <source>Setup Sheet</source>
        <translation>[Sëtûp Shëët ~~]</translation>
    </message>
    <message>
        <source>One &amp;row at a time</source>
        <translation>[Öñë &amp;röw ât â tïmë ~~~~~]</translation>
    </message>
    <message>
        <source>&amp;Lay It Out</source>
        <translation>[&amp;Lâÿ Ït Öût ~~]</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>[&amp;Bâçk ~]</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>[&amp;Nëxt ~]</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>[&amp;Döñë ~]</translation>
    </message>
    <message>
        <source>Building a world...</source>
        <translation>[Bûïldïñg â wörld... ~~~~~~]</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>[Stëp %1 öf %2 ~~]</translation>
    </message>
</context>
<context>
    <name>hexwright::CStatisticsDlg</name>
    <message>
        <source>Seat</source>
        <translation>[Sëât ~]</translation>
    </message>
    <message>
        <source>Pips</source>
        <translation>[Pïpš ~]</translation>
    </message>
    <message>
        <source>First corner</source>
        <translation>[Fïršt çörñër ~~~]</translation>
    </message>
    <message>
        <source>Second corner</source>
        <translation>[Sëçöñd çörñër ~~~]</translation>
    </message>
    <message>
        <source>World Statistics</source>
        <translation>[Wörld Stâtïštïçš ~~~~]</translation>
    </message>
    <message>
        <source>Opening (snake order)</source>
        <translation>[Öpëñïñg (šñâkë ördër) ~~~~~~]</translation>
    </message>
    <message>
        <source>Marks on the board:</source>
        <translation>[Mârkš öñ thë böârd: ~~~~~~]</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>[bëšt çörñër ~~]</translation>
    </message>
    <message>
        <source>other high corners</source>
        <translation>[öthër hïgh çörñërš ~~~~~]</translation>
    </message>
    <message>
        <source>unfair harbour</source>
        <translation>[ûñfâïr hârböûr ~~~~]</translation>
    </message>
    <message>
        <source>A disc's figure is the corner's value in pips, not a number chip.</source>
        <translation>[Â dïšç'š fïgûrë ïš thë çörñër'š vâlûë ïñ pïpš, ñöt â ñûmbër çhïp. ~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Pip spread: %1</source>
        <translation>[Pïp šprëâd: %1 ~~~]</translation>
    </message>
    <message>
        <source>Best corner: %1</source>
        <translation>[Bëšt çörñër: %1 ~~~]</translation>
    </message>
    <message>
        <source>Neighbouring chips: %1 red, %2 equal, %3 of 2 and 12</source>
        <translation>[Nëïghböûrïñg çhïpš: %1 rëd, %2 ëqûâl, %3 öf 2 âñd 12 ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Unfair harbours: %1</source>
        <translation>[Ûñfâïr hârböûrš: %1 ~~~~~]</translation>
    </message>
    <message>
        <source>Seat spread: %1</source>
        <translation>[Sëât šprëâd: %1 ~~~]</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>[Rëšöûrçë ~]</translation>
    </message>
    <message>
        <source>Hexes</source>
        <translation>[Hëxëš ~]</translation>
    </message>
    <message>
        <source>Hexes of this terrain on the board.</source>
        <translation>[Hëxëš öf thïš tërrâïñ öñ thë böârd. ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>[Chïpš ~]</translation>
    </message>
    <message>
        <source>Hexes of this terrain that carry a number chip.</source>
        <translation>[Hëxëš öf thïš tërrâïñ thât çârrÿ â ñûmbër çhïp. ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The dots on its chips: how many of the 36 rolls of two dice pay this resource. A 6 or 8 has 5, a 2 or 12 has 1.</source>
        <translation>[Thë dötš öñ ïtš çhïpš: höw mâñÿ öf thë 36 röllš öf twö dïçë pâÿ thïš rëšöûrçë. Â 6 ör 8 hâš 5, â 2 ör 12 hâš 1. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>[Rëd ~]</translation>
    </message>
    <message>
        <source>Its chips showing a red 6 or 8, the likeliest rolls.</source>
        <translation>[Ïtš çhïpš šhöwïñg â rëd 6 ör 8, thë lïkëlïëšt röllš. ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>[Gröûp ~]</translation>
    </message>
    <message>
        <source>The most hexes of this terrain that touch one another in one patch.</source>
        <translation>[Thë möšt hëxëš öf thïš tërrâïñ thât töûçh öñë âñöthër ïñ öñë pâtçh. ~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Share of pips</source>
        <translation>[Shârë öf pïpš ~~~]</translation>
    </message>
    <message>
        <source>Its pips against the resource with the most.</source>
        <translation>[Ïtš pïpš âgâïñšt thë rëšöûrçë wïth thë möšt. ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest, among those on the board: the smaller, the fairer the trade.</source>
        <translation>[Thë möšt pïpš öf â trâdëd rëšöûrçë mïñûš thë fëwëšt, âmöñg thöšë öñ thë böârd: thë šmâllër, thë fâïrër thë trâdë. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>A corner's value is the pips of the three hexes that meet there, what a settlement on it earns: the best corner is the strongest start.</source>
        <translation>[Â çörñër'š vâlûë ïš thë pïpš öf thë thrëë hëxëš thât mëët thërë, whât â šëttlëmëñt öñ ït ëârñš: thë bëšt çörñër ïš thë štröñgëšt štârt. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Pairs of neighbouring hexes whose chips are both red, the same number, or a 2 and a 12.</source>
        <translation>[Pâïrš öf ñëïghböûrïñg hëxëš whöšë çhïpš ârë böth rëd, thë šâmë ñûmbër, ör â 2 âñd â 12. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>2:1 harbours beside a red chip of their own resource, which trade the likeliest income at the best rate.</source>
        <translation>[2:1 hârböûrš bëšïdë â rëd çhïp öf thëïr öwñ rëšöûrçë, whïçh trâdë thë lïkëlïëšt ïñçömë ât thë bëšt râtë. ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>(point at a seat or a corner to light it on the board)</source>
        <translation>[(pöïñt ât â šëât ör â çörñër tö lïght ït öñ thë böârd) ~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours (point at one to light it on the board):</source>
        <translation>[Bëšt çörñërš âñd ûñfâïr hârböûrš (pöïñt ât öñë tö lïght ït öñ thë böârd): ~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>a seat's opening corner</source>
        <translation>[â šëât'š öpëñïñg çörñër ~~~~~~~]</translation>
    </message>
</context>
</TS>