<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BoardPlaces</name>
    <message>
        <source>corner %1</source>
        <translation>Kreuzung %1</translation>
    </message>
    <message>
        <source>unfair %1</source>
        <translation>unfair: %1</translation>
    </message>
</context>
<context>
    <name>ControlTips</name>
    <message>
        <source>The pieces at hand: the sets you own, and the tiles, chips and ports a build may draw from them.</source>
        <translation>Das vorhandene Material: deine Spiele und die Felder, Zahlenchips und Häfen, die ein Bau daraus nehmen darf.</translation>
    </message>
    <message>
        <source>Ready-made settings for common boards: choosing one sets the size, the land and sea, the ports and the pools.</source>
        <translation>Fertige Einstellungen für übliche Spielpläne: Eine Wahl setzt Größe, Land und Meer, Häfen und Vorräte.</translation>
    </message>
    <message>
        <source>The board&apos;s shape and size: rectangles 9 to 19 hexes wide and hexagons of several sizes, as the sets at hand allow.</source>
        <translation>Form und Größe des Spielplans: Rechtecke von 9 bis 19 Feldern Breite und Sechsecke in mehreren Größen, soweit deine Spiele reichen.</translation>
    </message>
    <message>
        <source>How the board&apos;s hexes split into land and sea: left for more sea, right for more land, within what the size and the pools allow.</source>
        <translation>Wie sich die Felder in Land und Meer teilen: links mehr Meer, rechts mehr Land, soweit Größe und Vorräte es erlauben.</translation>
    </message>
    <message>
        <source>How many ports go round the coast, from none to what the port pool holds.</source>
        <translation>Wie viele Häfen an der Küste liegen, von keinem bis zu allen im Hafenvorrat.</translation>
    </message>
    <message>
        <source>How the land is laid: Random Tiles scatters it, Dice Islands grows islands of rolled sizes, Terrain Generator raises it from a height map, Rivers splits it into islands.</source>
        <translation>Wie das Land gelegt wird: Zufällige Felder verstreut es, Würfelinseln lässt Inseln gewürfelter Größe wachsen, Geländegenerator hebt es aus einer Höhenkarte, Flüsse teilt es in Inseln.</translation>
    </message>
    <message>
        <source>How a build is shown: Slow, Medium and Fast let you watch the world being laid, Instant shows it finished.</source>
        <translation>Wie ein Bau gezeigt wird: Bei Langsam, Mittel und Schnell siehst du zu, wie die Welt entsteht, Sofort zeigt sie fertig.</translation>
    </message>
    <message>
        <source>How many islands Dice Islands starts with: 1 to 6.</source>
        <translation>Mit wie vielen Inseln Würfelinseln beginnt: 1 bis 6.</translation>
    </message>
    <message>
        <source>The die rolled for the size of each first island: d2 to d20.</source>
        <translation>Der Würfel für die Größe jeder ersten Insel: W2 bis W20.</translation>
    </message>
    <message>
        <source>A second die added to each first island&apos;s size: none, or d2 to d20.</source>
        <translation>Ein zweiter Würfel zur Größe jeder ersten Insel: keiner oder W2 bis W20.</translation>
    </message>
    <message>
        <source>Hexes added to each first island&apos;s size: none, or 1 to 10.</source>
        <translation>Felder zusätzlich zur Größe jeder ersten Insel: keine oder 1 bis 10.</translation>
    </message>
    <message>
        <source>The die rolled for the size of each later island: d2 to d8.</source>
        <translation>Der Würfel für die Größe jeder weiteren Insel: W2 bis W8.</translation>
    </message>
    <message>
        <source>Hexes added to each later island&apos;s size: none, or 1 to 5.</source>
        <translation>Felder zusätzlich zur Größe jeder weiteren Insel: keine oder 1 bis 5.</translation>
    </message>
    <message>
        <source>How rough the Terrain Generator&apos;s height map is, 0 to 100: low gives one smooth mass of land, high many scattered hills.</source>
        <translation>Wie zerklüftet die Höhenkarte des Geländegenerators ist, 0 bis 100: niedrig ergibt eine glatte Landmasse, hoch viele verstreute Hügel.</translation>
    </message>
    <message>
        <source>How many islands Rivers splits the land into: 2 to 6.</source>
        <translation>In wie viele Inseln Flüsse das Land teilt: 2 bis 6.</translation>
    </message>
    <message>
        <source>The fewest hexes an island of Rivers may have: 1 to 20.</source>
        <translation>Die wenigsten Felder, die eine Insel von Flüsse haben darf: 1 bis 20.</translation>
    </message>
    <message>
        <source>Where number chips may lie: anywhere, with no red 6 or 8 beside another, or with no equal or red numbers side by side.</source>
        <translation>Wo Zahlenchips liegen dürfen: überall, ohne rote 6 oder 8 nebeneinander oder ohne gleiche oder rote Zahlen nebeneinander.</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (Ctrl+B).</source>
        <translation>Baut eine neue Welt mit diesen Einstellungen (Strg+B).</translation>
    </message>
    <message>
        <source>The world on the board as text: copy it to share the world, or paste a code and press Load Code.</source>
        <translation>Die Welt auf dem Spielplan als Text: Kopiere ihn, um die Welt zu teilen, oder füge einen Code ein und drücke „Code laden“.</translation>
    </message>
    <message>
        <source>Shows the world whose code is in the box.</source>
        <translation>Zeigt die Welt, deren Code im Feld steht.</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 1 or 2.</source>
        <translation>Basisspiele dieser Ausgabe: 1 oder 2.</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 to 2.</source>
        <translation>Erweiterungen für 5–6 Spieler dieser Ausgabe: 0 bis 2.</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 0 or 1.</source>
        <translation>Basisspiele dieser Ausgabe: 0 oder 1.</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 or 1.</source>
        <translation>Erweiterungen für 5–6 Spieler dieser Ausgabe: 0 oder 1.</translation>
    </message>
    <message>
        <source>How many tiles of this terrain a build may use, from none to all the sets at hand hold.</source>
        <translation>Wie viele Felder dieser Landschaft ein Bau nehmen darf, von keinem bis zu allen deiner Spiele.</translation>
    </message>
    <message>
        <source>How many chips of this number a build may use, from none to all the sets at hand hold.</source>
        <translation>Wie viele Zahlenchips dieser Zahl ein Bau nehmen darf, von keinem bis zu allen deiner Spiele.</translation>
    </message>
    <message>
        <source>How many ports of this kind a build may use, from none to all the sets at hand hold.</source>
        <translation>Wie viele Häfen dieser Art ein Bau nehmen darf, von keinem bis zu allen deiner Spiele.</translation>
    </message>
</context>
<context>
    <name>CriterionWords</name>
    <message>
        <source>6 and 8 never neighbours</source>
        <translation>6 und 8 nie benachbart</translation>
    </message>
    <message>
        <source>6 and 8 neighbours %1 (none)</source>
        <translation>6 und 8 benachbart: %1 (keine)</translation>
    </message>
    <message>
        <source>Equal numbers never neighbours</source>
        <translation>Gleiche Zahlen nie benachbart</translation>
    </message>
    <message>
        <source>equal neighbours %1 (none)</source>
        <translation>gleiche Nachbarn: %1 (keine)</translation>
    </message>
    <message>
        <source>2 and 12 never neighbours</source>
        <translation>2 und 12 nie benachbart</translation>
    </message>
    <message>
        <source>2 and 12 neighbours %1 (none)</source>
        <translation>2 und 12 benachbart: %1 (keine)</translation>
    </message>
    <message>
        <source>Largest same-terrain group at most</source>
        <translation>Größte gleiche Landschaftsgruppe höchstens</translation>
    </message>
    <message>
        <source>group %1 (at most %2)</source>
        <translation>Gruppe %1 (höchstens %2)</translation>
    </message>
    <message>
        <source>Pip spread at most</source>
        <translation>Punktespanne höchstens</translation>
    </message>
    <message>
        <source>pip spread %1 (at most %2)</source>
        <translation>Punktespanne %1 (höchstens %2)</translation>
    </message>
    <message>
        <source>Corner value at most</source>
        <translation>Kreuzungswert höchstens</translation>
    </message>
    <message>
        <source>corner %1 (at most %2)</source>
        <translation>Kreuzung %1 (höchstens %2)</translation>
    </message>
    <message>
        <source>No 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation>Kein 2:1-Hafen an der 6 oder 8 seines Rohstoffs</translation>
    </message>
    <message>
        <source>unfair harbours %1 (none)</source>
        <translation>unfaire Häfen: %1 (keine)</translation>
    </message>
    <message>
        <source>Every inland corner at least</source>
        <translation>Jede Kreuzung im Inland mindestens</translation>
    </message>
    <message>
        <source>inland corner %1 (at least %2)</source>
        <translation>Kreuzung im Inland %1 (mindestens %2)</translation>
    </message>
    <message>
        <source>No number twice on one resource</source>
        <translation>Keine Zahl doppelt auf einem Rohstoff</translation>
    </message>
    <message>
        <source>repeated numbers %1 (none)</source>
        <translation>doppelte Zahlen: %1 (keine)</translation>
    </message>
    <message>
        <source>Seat spread of the opening at most</source>
        <translation>Spanne der Startplätze höchstens</translation>
    </message>
    <message>
        <source>seat spread %1 (at most %2)</source>
        <translation>Spanne der Plätze %1 (höchstens %2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>misses: %1</source>
        <translation>verfehlt: %1</translation>
    </message>
    <message>
        <source>sea</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>desert</source>
        <translation>Wüste</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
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
        <translation>3:1-Hafen</translation>
    </message>
    <message>
        <source>%1 2:1 harbour</source>
        <translation>%1-2:1-Hafen</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 neben %2</translation>
    </message>
    <message>
        <source>sheep</source>
        <translation>Wolle</translation>
    </message>
    <message>
        <source>ore</source>
        <translation>Erz</translation>
    </message>
    <message>
        <source>wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>clay</source>
        <translation>Lehm</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>Getreide</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (aus %2)</translation>
    </message>
    <message>
        <source>Halvane Classic</source>
        <translation>Halvane Classic</translation>
    </message>
    <message>
        <source>Halvane Classic 5-6 player extension</source>
        <translation>Halvane Classic Erweiterung 5–6 Spieler</translation>
    </message>
    <message>
        <source>Halvane Tides</source>
        <translation>Halvane Tides</translation>
    </message>
    <message>
        <source>Halvane Tides 5-6 player extension</source>
        <translation>Halvane Tides Erweiterung 5–6 Spieler</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>Nordosten</translation>
    </message>
    <message>
        <source>east</source>
        <translation>Osten</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>Südosten</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>Südwesten</translation>
    </message>
    <message>
        <source>west</source>
        <translation>Westen</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>Nordwesten</translation>
    </message>
    <message>
        <source>%1 (row %2, hex %3)</source>
        <translation>%1 (Reihe %2, Feld %3)</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Reihe %1: %2</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>Setup: %1</source>
        <translation>Aufbau: %1</translation>
    </message>
    <message>
        <source>Tiles (%1)</source>
        <translation>Landschaftsfelder (%1)</translation>
    </message>
    <message>
        <source>Number chips (%1)</source>
        <translation>Zahlenchips (%1)</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>Harbours (%1)</source>
        <translation>Häfen (%1)</translation>
    </message>
    <message>
        <source>Row by row, from the top, hexes from the left</source>
        <translation>Reihe für Reihe von oben, Felder von links</translation>
    </message>
    <message>
        <source>Then the harbours</source>
        <translation>Dann die Häfen</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>Row %1, hex %2</source>
        <translation>Reihe %1, Feld %2</translation>
    </message>
    <message>
        <source>on the sea at row %1, hex %2, facing %3</source>
        <translation>im Meer in Reihe %1, Feld %2, Richtung %3</translation>
    </message>
    <message>
        <source>facing %1</source>
        <translation>Richtung %1</translation>
    </message>
    <message>
        <source>equal numbers never neighbours</source>
        <translation>gleiche Zahlen nie benachbart</translation>
    </message>
    <message>
        <source>largest same-terrain group at most %1</source>
        <translation>größte gleiche Landschaftsgruppe höchstens %1</translation>
    </message>
    <message>
        <source>pip spread at most %1</source>
        <translation>Punktespanne höchstens %1</translation>
    </message>
    <message>
        <source>corner value at most %1</source>
        <translation>Kreuzungswert höchstens %1</translation>
    </message>
    <message>
        <source>no 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation>kein 2:1-Hafen an der 6 oder 8 seines Rohstoffs</translation>
    </message>
    <message>
        <source>every inland corner at least %1</source>
        <translation>jede Kreuzung im Inland mindestens %1</translation>
    </message>
    <message>
        <source>no number twice on one resource</source>
        <translation>keine Zahl doppelt auf einem Rohstoff</translation>
    </message>
    <message>
        <source>seat spread at most %1</source>
        <translation>Spanne der Startplätze höchstens %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this Hexwright reads format %2.</source>
        <translation>Dieser Link stammt von einem neueren Hexwright (Format %1); dieses Hexwright liest Format %2.</translation>
    </message>
    <message>
        <source>This link holds no world code.</source>
        <translation>Dieser Link enthält keinen Weltcode.</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Board &amp;Settings</source>
        <translation>&amp;Spielplan</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>Land und Meer</translation>
    </message>
    <message>
        <source>Sea Tiles:</source>
        <translation>Meer:</translation>
    </message>
    <message>
        <source>Land Tiles:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Ports:</source>
        <translation>Häfen:</translation>
    </message>
    <message>
        <source>Build S&amp;ettings:</source>
        <translation>Bau&amp;einstellungen:</translation>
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
        <translation>Erste Inseln:</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>Weitere Inseln:</translation>
    </message>
    <message>
        <source>Hill Factor:</source>
        <translation>Hügelfaktor:</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>Anzahl Inseln:</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>Kleinste Insel:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Zahlen:</translation>
    </message>
    <message>
        <source>&amp;Build World</source>
        <translation>Welt &amp;bauen</translation>
    </message>
    <message>
        <source>&amp;World Code:</source>
        <translation>&amp;Weltcode:</translation>
    </message>
    <message>
        <source>&amp;Load Code</source>
        <translation>Code &amp;laden</translation>
    </message>
    <message>
        <source>Preset &amp;Configurations:</source>
        <translation>&amp;Vorlagen:</translation>
    </message>
    <message>
        <source>Pastures:</source>
        <translation>Weiden:</translation>
    </message>
    <message>
        <source>Mountains:</source>
        <translation>Gebirge:</translation>
    </message>
    <message>
        <source>Forests:</source>
        <translation>Wälder:</translation>
    </message>
    <message>
        <source>Hills:</source>
        <translation>Hügel:</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>Äcker:</translation>
    </message>
    <message>
        <source>Goldmines:</source>
        <translation>Gold:</translation>
    </message>
    <message>
        <source>Deserts:</source>
        <translation>Wüsten:</translation>
    </message>
    <message>
        <source>Sheep:</source>
        <translation>Wolle:</translation>
    </message>
    <message>
        <source>Ore:</source>
        <translation>Erz:</translation>
    </message>
    <message>
        <source>Wood:</source>
        <translation>Holz:</translation>
    </message>
    <message>
        <source>Clay:</source>
        <translation>Lehm:</translation>
    </message>
    <message>
        <source>Wheat:</source>
        <translation>Getreide:</translation>
    </message>
    <message>
        <source>Base Game:</source>
        <translation>Basisspiel:</translation>
    </message>
    <message>
        <source>5-6 Player:</source>
        <translation>5–6 Spieler:</translation>
    </message>
    <message>
        <source>L&amp;oad World Code...	Ctrl+O</source>
        <translation>Weltcode ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save World Code...	Ctrl+S</source>
        <translation>Weltcode &amp;speichern...	Ctrl+S</translation>
    </message>
    <message>
        <source>Save World &amp;Image...	Ctrl+I</source>
        <translation>Welt&amp;bild speichern...	Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Print World Image...	Ctrl+P</source>
        <translation>Weltbild &amp;drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Copy Share &amp;Link	Ctrl+L</source>
        <translation>&amp;Link zum Teilen kopieren	Ctrl+L</translation>
    </message>
    <message>
        <source>Loa&amp;d Settings...</source>
        <translation>&amp;Einstellungen laden...</translation>
    </message>
    <message>
        <source>S&amp;ave Settings...</source>
        <translation>Einstellungen speic&amp;hern...</translation>
    </message>
    <message>
        <source>&amp;Reset Settings</source>
        <translation>Einstellungen &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Bee&amp;nden</translation>
    </message>
    <message>
        <source>&amp;Hide Configuration and Settings	Ctrl+H</source>
        <translation>&amp;Konfiguration und Einstellungen ausblenden	Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Build World	Ctrl+B</source>
        <translation>Welt &amp;bauen	Ctrl+B</translation>
    </message>
    <message>
        <source>Bac&amp;k	Alt+Left</source>
        <translation>&amp;Zurück	Alt+Left</translation>
    </message>
    <message>
        <source>&amp;Forward	Alt+Right</source>
        <translation>&amp;Vorwärts	Alt+Right</translation>
    </message>
    <message>
        <source>Ba&amp;lanced Builds...</source>
        <translation>Ausgewogene &amp;Welten...</translation>
    </message>
    <message>
        <source>World S&amp;tatistics	Ctrl+T</source>
        <translation>Welt&amp;statistik	Ctrl+T</translation>
    </message>
    <message>
        <source>Show Balance &amp;Marks	Ctrl+M</source>
        <translation>Fairness-&amp;Marken zeigen	Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über Hexwright</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Set&amp;up Sheet	Ctrl+U</source>
        <translation>&amp;Aufbauplan	Ctrl+U</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Es gibt kein Bild zum Speichern.</translation>
    </message>
    <message>
        <source>There is not enough memory to encode the picture.</source>
        <translation>Es ist nicht genug Speicher frei, um das Bild zu kodieren.</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>Das PDF konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The share link is too long for a QR code.</source>
        <translation>Der Link zum Teilen ist zu lang für einen QR-Code.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>best corners (yellow: most pips)</source>
        <translation>beste Kreuzungen (gelb: meiste Punkte)</translation>
    </message>
    <message>
        <source>seats&apos; openings</source>
        <translation>Startkreuzungen der Plätze</translation>
    </message>
    <message>
        <source>unfair 2:1 harbour</source>
        <translation>unfairer 2:1-Hafen</translation>
    </message>
    <message>
        <source>seats (snake order, two corners each)</source>
        <translation>Plätze (Schlangenreihenfolge, je zwei Kreuzungen)</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours:</source>
        <translation>Beste Kreuzungen und unfaire Häfen:</translation>
    </message>
    <message>
        <source>Board picture</source>
        <translation>Bild des Spielplans</translation>
    </message>
    <message>
        <source>The world&apos;s board</source>
        <translation>Der Spielplan der Welt</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Dieser Bildschirm</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>As the system sets them</source>
        <translation>Wie im System eingestellt</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Keep the screen on while a board is shown</source>
        <translation>Bildschirm anlassen, solange ein Spielplan angezeigt wird</translation>
    </message>
    <message>
        <source>The board in words</source>
        <translation>Der Spielplan in Worten</translation>
    </message>
    <message>
        <source>World built.</source>
        <translation>Welt gebaut.</translation>
    </message>
    <message>
        <source>World built: balanced.</source>
        <translation>Welt gebaut: ausgewogen.</translation>
    </message>
    <message>
        <source>World built: not balanced; it misses: %1.</source>
        <translation>Welt gebaut: nicht ausgewogen; sie verfehlt: %1.</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Build World</source>
        <translation>Welt bauen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Seed and balance</source>
        <translation>Startwert und Ausgewogenheit</translation>
    </message>
    <message>
        <source>Balanced builds</source>
        <translation>Ausgewogene Welten</translation>
    </message>
    <message>
        <source>A balanced world meets</source>
        <translation>Eine ausgewogene Welt erfüllt</translation>
    </message>
    <message>
        <source>Worlds to try at most</source>
        <translation>Höchstens so viele Welten versuchen</translation>
    </message>
    <message>
        <source>Seats in the opening</source>
        <translation>Plätze bei der Gründung</translation>
    </message>
    <message>
        <source>Rearrange a near miss until it passes</source>
        <translation>Eine knapp verfehlte Welt umlegen, bis sie passt</translation>
    </message>
    <message>
        <source>Settings text and files</source>
        <translation>Einstellungstext und Dateien</translation>
    </message>
    <message>
        <source>Save Settings…</source>
        <translation>Einstellungen speichern…</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Einstellungen öffnen…</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Show balance marks on the board</source>
        <translation>Fairness-Marken auf dem Spielplan zeigen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save World Code…</source>
        <translation>Weltcode speichern…</translation>
    </message>
    <message>
        <source>Open File…</source>
        <translation>Datei öffnen…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>as on this screen</source>
        <translation>wie auf diesem Bildschirm</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Initial islands, die</source>
        <translation>Erste Inseln, Würfel</translation>
    </message>
    <message>
        <source>Initial islands, extra die</source>
        <translation>Erste Inseln, zweiter Würfel</translation>
    </message>
    <message>
        <source>Initial islands, bonus</source>
        <translation>Erste Inseln, Zuschlag</translation>
    </message>
    <message>
        <source>Remaining islands, bonus</source>
        <translation>Weitere Inseln, Zuschlag</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>Wirklich alle Einstellungen auf den Standard zurücksetzen?</translation>
    </message>
    <message>
        <source>This text is %1 characters long; a world code or link is never longer than %2.</source>
        <translation>Dieser Text ist %1 Zeichen lang; ein Weltcode oder Link ist nie länger als %2.</translation>
    </message>
    <message>
        <source>This world code is damaged or incomplete: it ends before the world does, or holds values no world has. Check that the whole link was copied.</source>
        <translation>Dieser Weltcode ist beschädigt oder unvollständig: Er endet vor der Welt oder enthält Werte, die keine Welt hat. Prüfe, ob der ganze Link kopiert wurde.</translation>
    </message>
    <message>
        <source>Building…</source>
        <translation>Baut…</translation>
    </message>
    <message>
        <source>Stopped; the board shown is as it was.</source>
        <translation>Angehalten; der Spielplan bleibt, wie er war.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295, or empty.</source>
        <translation>Der Startwert muss eine ganze Zahl von 0 bis 4294967295 sein oder leer.</translation>
    </message>
    <message>
        <source>Seed %1. The link to build it again: %2</source>
        <translation>Startwert %1. Der Link, um sie wieder zu bauen: %2</translation>
    </message>
    <message>
        <source>Built from the link&apos;s settings and seed; the link below opens this very world.</source>
        <translation>Aus Einstellungen und Startwert des Links gebaut; der Link unten öffnet genau diese Welt.</translation>
    </message>
    <message>
        <source>This settings text is %1 characters long; a settings text is never longer than %2.</source>
        <translation>Dieser Einstellungstext ist %1 Zeichen lang; ein Einstellungstext ist nie länger als %2.</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>Laut Spielplan (4 oder 6)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>As the browser sets it</source>
        <translation>Wie im Browser eingestellt</translation>
    </message>
    <message>
        <source>Preset Configurations</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Board Settings</source>
        <translation>Spielplan</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>Land und Meer</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Häfen</translation>
    </message>
    <message>
        <source>Build Settings</source>
        <translation>Baueinstellungen</translation>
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
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Halvane Classic, base game</source>
        <translation>Halvane Classic, Basisspiel</translation>
    </message>
    <message>
        <source>Halvane Classic, 5-6 players</source>
        <translation>Halvane Classic, 5–6 Spieler</translation>
    </message>
    <message>
        <source>Halvane Tides, base game</source>
        <translation>Halvane Tides, Basisspiel</translation>
    </message>
    <message>
        <source>Halvane Tides, 5-6 players</source>
        <translation>Halvane Tides, 5–6 Spieler</translation>
    </message>
    <message>
        <source>Halvane Keeps, base game</source>
        <translation>Halvane Keeps, Basisspiel</translation>
    </message>
    <message>
        <source>Halvane Keeps, 5-6 players</source>
        <translation>Halvane Keeps, 5–6 Spieler</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>Landvorrat</translation>
    </message>
    <message>
        <source>Pastures</source>
        <translation>Weiden</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Gebirge</translation>
    </message>
    <message>
        <source>Forests</source>
        <translation>Wälder</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>Hügel</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Äcker</translation>
    </message>
    <message>
        <source>Goldmines</source>
        <translation>Goldminen</translation>
    </message>
    <message>
        <source>Deserts</source>
        <translation>Wüsten</translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation>Zahlenvorrat</translation>
    </message>
    <message>
        <source>Chips 2</source>
        <translation>Zahlenchips 2</translation>
    </message>
    <message>
        <source>Chips 3</source>
        <translation>Zahlenchips 3</translation>
    </message>
    <message>
        <source>Chips 4</source>
        <translation>Zahlenchips 4</translation>
    </message>
    <message>
        <source>Chips 5</source>
        <translation>Zahlenchips 5</translation>
    </message>
    <message>
        <source>Chips 6</source>
        <translation>Zahlenchips 6</translation>
    </message>
    <message>
        <source>Chips 8</source>
        <translation>Zahlenchips 8</translation>
    </message>
    <message>
        <source>Chips 9</source>
        <translation>Zahlenchips 9</translation>
    </message>
    <message>
        <source>Chips 10</source>
        <translation>Zahlenchips 10</translation>
    </message>
    <message>
        <source>Chips 11</source>
        <translation>Zahlenchips 11</translation>
    </message>
    <message>
        <source>Chips 12</source>
        <translation>Zahlenchips 12</translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation>Hafenvorrat</translation>
    </message>
    <message>
        <source>Sheep ports</source>
        <translation>Wollhäfen</translation>
    </message>
    <message>
        <source>Ore ports</source>
        <translation>Erzhäfen</translation>
    </message>
    <message>
        <source>Wood ports</source>
        <translation>Holzhäfen</translation>
    </message>
    <message>
        <source>Clay ports</source>
        <translation>Lehmhäfen</translation>
    </message>
    <message>
        <source>Wheat ports</source>
        <translation>Getreidehäfen</translation>
    </message>
    <message>
        <source>3:1 ports</source>
        <translation>3:1-Häfen</translation>
    </message>
    <message>
        <source>It read: “%1”</source>
        <translation>Gelesen wurde: „%1“</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>(empty: a new one each build)</source>
        <translation>(leer: bei jedem Bau ein neuer)</translation>
    </message>
    <message>
        <source>random</source>
        <translation>zufällig</translation>
    </message>
    <message>
        <source>Works offline once loaded. No cookies, no tracking: the world lives in the link.</source>
        <translation>Funktioniert nach dem Laden auch offline. Keine Cookies, kein Tracking: Die Welt steckt im Link.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>Lay it out</source>
        <translation>Auslegen</translation>
    </message>
    <message>
        <source>One row at a time</source>
        <translation>Reihe für Reihe</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>None of the link&apos;s settings could be read, so the default settings were used with its seed; the link below opens this very world.</source>
        <translation>Keine Einstellung des Links war lesbar, daher wurden die Standardeinstellungen mit seinem Startwert verwendet; der Link unten öffnet genau diese Welt.</translation>
    </message>
    <message>
        <source>Balanced: meets every chosen criterion.</source>
        <translation>Ausgewogen: erfüllt jedes gewählte Kriterium.</translation>
    </message>
    <message numerus="yes">
        <source>Not balanced: misses %1 of %n criteria.</source>
        <translation>
            <numerusform>Nicht ausgewogen: verfehlt %1 von %n Kriterium.</numerusform>
            <numerusform>Nicht ausgewogen: verfehlt %1 von %n Kriterien.</numerusform>
        </translation>
    </message>
    <message>
        <source>seat</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>pips</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>corners</source>
        <translation>Kreuzungen</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>Rohstoff</translation>
    </message>
    <message>
        <source>hexes</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>chips</source>
        <translation>Chips</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>pip spread</source>
        <translation>Punktespanne</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>beste Kreuzung</translation>
    </message>
    <message>
        <source>least inland corner</source>
        <translation>schwächste Kreuzung im Inland</translation>
    </message>
    <message>
        <source>numbers repeated on a resource</source>
        <translation>doppelte Zahlen auf einem Rohstoff</translation>
    </message>
    <message>
        <source>seat spread</source>
        <translation>Spanne der Plätze</translation>
    </message>
    <message>
        <source>neighbouring chips</source>
        <translation>benachbarte Chips</translation>
    </message>
    <message>
        <source>unfair harbours</source>
        <translation>unfaire Häfen</translation>
    </message>
    <message>
        <source>equal</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>2 and 12:</source>
        <translation>2 und 12:</translation>
    </message>
    <message>
        <source>Drawing the board…</source>
        <translation>Spielplan wird gezeichnet…</translation>
    </message>
    <message>
        <source>Show it</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Keep this board</source>
        <translation>Diesen Spielplan behalten</translation>
    </message>
    <message>
        <source>The best so far misses: %1.</source>
        <translation>Die bisher beste verfehlt: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n worlds tried.</source>
        <translation>
            <numerusform>%1 von %n Welt versucht.</numerusform>
            <numerusform>%1 von %n Welten versucht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielplan</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit the board</source>
        <translation>Spielplan einpassen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Welt</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Settings text</source>
        <translation>Einstellungstext</translation>
    </message>
    <message>
        <source>(as hexwright-cli settings and settings files hold it; paste one to set every control)</source>
        <translation>(wie hexwright-cli settings und Einstellungsdateien ihn enthalten; einfügen stellt jedes Steuerelement ein)</translation>
    </message>
    <message>
        <source>Link to this world</source>
        <translation>Link zu dieser Welt</translation>
    </message>
    <message>
        <source>World code</source>
        <translation>Weltcode</translation>
    </message>
    <message>
        <source>(or a link to a world)</source>
        <translation>(oder ein Link zu einer Welt)</translation>
    </message>
    <message>
        <source>This link is far too long to be a Hexwright link.</source>
        <translation>Dieser Link ist viel zu lang für einen Hexwright-Link.</translation>
    </message>
    <message>
        <source>This link is damaged: it holds a broken %-escape.</source>
        <translation>Dieser Link ist beschädigt: Er enthält ein kaputtes %-Zeichen.</translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this page reads format %2.</source>
        <translation>Dieser Link stammt von einem neueren Hexwright (Format %1); diese Seite liest Format %2.</translation>
    </message>
    <message>
        <source>The world code in this link is too long to be a world.</source>
        <translation>Der Weltcode in diesem Link ist zu lang für eine Welt.</translation>
    </message>
    <message>
        <source>The seed in this build link must be a whole number from 0 to 4294967295.</source>
        <translation>Der Startwert in diesem Bau-Link muss eine ganze Zahl von 0 bis 4294967295 sein.</translation>
    </message>
    <message>
        <source>The preset in this build link must be 0 to 7.</source>
        <translation>Die Vorlage in diesem Bau-Link muss 0 bis 7 sein.</translation>
    </message>
    <message>
        <source>The method in this build link must be 0 to 3.</source>
        <translation>Die Methode in diesem Bau-Link muss 0 bis 3 sein.</translation>
    </message>
    <message>
        <source>The tries in this build link must be a whole number.</source>
        <translation>Die Versuche in diesem Bau-Link müssen eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>This link holds neither a world nor a build.</source>
        <translation>Dieser Link enthält weder eine Welt noch einen Bau.</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <translation>QR-Code des Links</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>VERFEHLT</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>erfüllt</translation>
    </message>
    <message>
        <source>balanced: yes</source>
        <translation>ausgewogen: ja</translation>
    </message>
    <message>
        <source>balanced: no</source>
        <translation>ausgewogen: nein</translation>
    </message>
    <message>
        <source>%1, bound</source>
        <translation>%1, Grenze</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (B).</source>
        <translation>Baut eine neue Welt mit diesen Einstellungen (B).</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>Press B to build a new world (while no text box has the focus).</source>
        <translation>Drücke B, um eine neue Welt zu bauen (solange kein Textfeld den Fokus hat).</translation>
    </message>
</context>
<context>
    <name>PoolShortage</name>
    <message numerus="yes">
        <source>The land pool is too small by %n tile(s). Either increase the number of lands in the land pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>Der Landvorrat ist um %n Feld zu klein. Erhöhe die Zahl der Landschaften im Landvorrat oder verringere die Zahl der verwendeten Landfelder.</numerusform>
            <numerusform>Der Landvorrat ist um %n Felder zu klein. Erhöhe die Zahl der Landschaften im Landvorrat oder verringere die Zahl der verwendeten Landfelder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The number pool is too small by %n chip(s). Either increase the number of numbers in the number pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>Der Zahlenvorrat ist um %n Chip zu klein. Erhöhe die Zahl der Zahlenchips im Zahlenvorrat oder verringere die Zahl der verwendeten Landfelder.</numerusform>
            <numerusform>Der Zahlenvorrat ist um %n Chips zu klein. Erhöhe die Zahl der Zahlenchips im Zahlenvorrat oder verringere die Zahl der verwendeten Landfelder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The port pool is too small by %n piece(s). Either increase the number of ports in the port pool, or decrease the number of ports to be used.</source>
        <translation>
            <numerusform>Der Hafenvorrat ist um %n Teil zu klein. Erhöhe die Zahl der Häfen im Hafenvorrat oder verringere die Zahl der verwendeten Häfen.</numerusform>
            <numerusform>Der Hafenvorrat ist um %n Teile zu klein. Erhöhe die Zahl der Häfen im Hafenvorrat oder verringere die Zahl der verwendeten Häfen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are not enough sea hexes to fill all of the empty spaces. Please increase the number of land tiles used by at least %n.</source>
        <translation>
            <numerusform>Es gibt nicht genug Meerfelder, um alle leeren Stellen zu füllen. Erhöhe die Zahl der verwendeten Landfelder um mindestens %n.</numerusform>
            <numerusform>Es gibt nicht genug Meerfelder, um alle leeren Stellen zu füllen. Erhöhe die Zahl der verwendeten Landfelder um mindestens %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>The profile %1 is larger than any profile Hexwright writes, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>Das Profil %1 ist größer als jedes Profil, das Hexwright schreibt; Hexwright startet daher mit seinen Standardwerten und lässt es, wie es ist.</translation>
    </message>
    <message>
        <source>The profile %1 is not a file but a pipe or a device, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>Das Profil %1 ist keine Datei, sondern eine Pipe oder ein Gerät; Hexwright startet daher mit seinen Standardwerten und lässt es, wie es ist.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Random Tiles</source>
        <translation>Zufällige Felder</translation>
    </message>
    <message>
        <source>Dice Islands</source>
        <translation>Würfelinseln</translation>
    </message>
    <message>
        <source>Terrain Generator</source>
        <translation>Geländegenerator</translation>
    </message>
    <message>
        <source>Rivers</source>
        <translation>Flüsse</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Any Combination</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>No Red Near Other Red</source>
        <translation>Rot nie neben Rot</translation>
    </message>
    <message>
        <source>No Same or Red Adjacent</source>
        <translation>Gleiche/Rot getrennt</translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation>Erste Inseln:</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>Weitere Inseln:</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>Anzahl Inseln:</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>Kleinste Insel:</translation>
    </message>
    <message>
        <source>Maximum World Size</source>
        <translation>Größte Welt</translation>
    </message>
    <message>
        <source>Sea Tiles: %1</source>
        <translation>Meer: %1</translation>
    </message>
    <message>
        <source>Land Tiles: %1</source>
        <translation>Land: %1</translation>
    </message>
    <message>
        <source>Hill Factor: %1</source>
        <translation>Hügelfaktor: %1</translation>
    </message>
    <message>
        <source>32 Hexes (Rectangle)</source>
        <translation>32 Felder (Rechteck)</translation>
    </message>
    <message>
        <source>39 Hexes (Rectangle)</source>
        <translation>39 Felder (Rechteck)</translation>
    </message>
    <message>
        <source>46 Hexes (Rectangle)</source>
        <translation>46 Felder (Rechteck)</translation>
    </message>
    <message>
        <source>53 Hexes (Rectangle)</source>
        <translation>53 Felder (Rechteck)</translation>
    </message>
    <message>
        <source>60 Hexes (Rectangle)</source>
        <translation>60 Felder (Rechteck)</translation>
    </message>
    <message>
        <source>67 Hexes (Rectangle)</source>
        <translation>67 Felder (Rechteck)</translation>
    </message>
    <message>
        <source>19 Hexes (Hexagon + Water)</source>
        <translation>19 Felder (Sechseck + Wasser)</translation>
    </message>
    <message>
        <source>30 Hexes (Hexagon + Water)</source>
        <translation>30 Felder (Sechseck + Wasser)</translation>
    </message>
    <message>
        <source>36 Hexes (Hexagon + Barbarians)</source>
        <translation>36 Felder (Sechseck + Barbaren)</translation>
    </message>
    <message>
        <source>37 Hexes (Hexagon)</source>
        <translation>37 Felder (Sechseck)</translation>
    </message>
    <message>
        <source>38 Hexes (Hexagon + Peninsula)</source>
        <translation>38 Felder (Sechseck + Halbinsel)</translation>
    </message>
    <message>
        <source>51 Hexes (Hexagon + Barbarians)</source>
        <translation>51 Felder (Sechseck + Barbaren)</translation>
    </message>
    <message>
        <source>52 Hexes (Hexagon)</source>
        <translation>52 Felder (Sechseck)</translation>
    </message>
    <message>
        <source>53 Hexes (Hexagon + Peninsula)</source>
        <translation>53 Felder (Sechseck + Halbinsel)</translation>
    </message>
</context>
<context>
    <name>ShareStrip</name>
    <message>
        <source>Scan to open this world</source>
        <translation>Scannen, um diese Welt zu öffnen</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Share Link</source>
        <translation>Link zum Teilen</translation>
    </message>
    <message>
        <source>Print a &amp;QR code of the share link</source>
        <translation>&amp;QR-Code des Links mitdrucken</translation>
    </message>
    <message>
        <source>Print the &amp;setup sheet</source>
        <translation>&amp;Aufbauplan mitdrucken</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
</context>
<context>
    <name>WorldVerdict</name>
    <message>
        <source>not a complete world code</source>
        <translation>kein vollständiger Weltcode</translation>
    </message>
    <message numerus="yes">
        <source>Not a finished world: %n hexes carry chips no build gives them.</source>
        <translation>
            <numerusform>Keine fertige Welt: Ein Feld trägt einen Chip, den kein Bau dorthin legt.</numerusform>
            <numerusform>Keine fertige Welt: %n Felder tragen Chips, die kein Bau dorthin legt.</numerusform>
        </translation>
    </message>
    <message>
        <source>not a finished world</source>
        <translation>keine fertige Welt</translation>
    </message>
    <message>
        <source>Not a complete world code: these are the figures of what it decoded to.</source>
        <translation>Kein vollständiger Weltcode: Dies sind die Werte dessen, was er ergab.</translation>
    </message>
    <message>
        <source> Rearranged: chips, tiles and harbours were moved to meet the criteria.</source>
        <translation> Umgelegt: Chips, Felder und Häfen wurden versetzt, um die Kriterien zu erfüllen.</translation>
    </message>
    <message>
        <source>balanced, rearranged</source>
        <translation>ausgewogen, umgelegt</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>ausgewogen</translation>
    </message>
    <message>
        <source>Fair: every chosen criterion is met.</source>
        <translation>Fair: Jedes gewählte Kriterium ist erfüllt.</translation>
    </message>
    <message>
        <source>Not fair. Missed: %1.</source>
        <translation>Nicht fair. Verfehlt: %1.</translation>
    </message>
    <message>
        <source>building...</source>
        <translation>baut...</translation>
    </message>
    <message numerus="yes">
        <source>%n hexes of the board are empty</source>
        <translation>
            <numerusform>ein Feld des Spielplans ist leer</numerusform>
            <numerusform>%n Felder des Spielplans sind leer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harbours face no land</source>
        <translation>
            <numerusform>ein Hafen liegt an keinem Land</numerusform>
            <numerusform>%n Häfen liegen an keinem Land</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a finished world: %1. No build leaves a board so.</source>
        <translation>Keine fertige Welt: %1. Kein Bau hinterlässt einen Spielplan so.</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>no world yet</source>
        <translation>noch keine Welt</translation>
    </message>
    <message>
        <source>No world yet: build one, or load a world code.</source>
        <translation>Noch keine Welt: Baue eine oder lade einen Weltcode.</translation>
    </message>
</context>
<context>
    <name>hexwright::CAboutDlg</name>
    <message>
        <source>About Hexwright</source>
        <translation>Über Hexwright</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Webseite:</translation>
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
        <translation>Ausgewogene Welten</translation>
    </message>
    <message>
        <source>&amp;Build only balanced worlds</source>
        <translation>Nur &amp;ausgewogene Welten bauen</translation>
    </message>
    <message>
        <source>A balanced world has</source>
        <translation>Eine ausgewogene Welt hat</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>Laut Spielplan (4 oder 6)</translation>
    </message>
    <message>
        <source>&amp;Seats in the opening:</source>
        <translation>&amp;Plätze beim Start:</translation>
    </message>
    <message>
        <source>&amp;Rearrange the nearest world when none of the first passes</source>
        <translation>Die nächste Welt &amp;umlegen, wenn keine der ersten passt</translation>
    </message>
    <message>
        <source>&amp;Worlds to try at most:</source>
        <translation>Höchstens so viele &amp;Welten versuchen:</translation>
    </message>
    <message>
        <source>Build World tries worlds until one meets every criterion ticked below.</source>
        <translation>„Welt bauen“ versucht Welten, bis eine jedes unten angekreuzte Kriterium erfüllt.</translation>
    </message>
    <message>
        <source>How many players take two corners each in the opening, whose seat spread is judged and whose corners the board numbers.</source>
        <translation>Wie viele Spieler bei der Gründung je zwei Kreuzungen nehmen; ihre Spanne wird bewertet und ihre Kreuzungen auf dem Spielplan nummeriert.</translation>
    </message>
    <message>
        <source>When the first worlds tried all miss, the nearest one has its chips, tiles and harbours swapped about until it passes.</source>
        <translation>Verfehlen alle ersten Welten, werden bei der nächsten Chips, Felder und Häfen getauscht, bis sie passt.</translation>
    </message>
    <message>
        <source>The search gives up after this many worlds and shows the nearest.</source>
        <translation>Die Suche gibt nach so vielen Welten auf und zeigt die nächste.</translation>
    </message>
    <message>
        <source>Keep these criteria.</source>
        <translation>Diese Kriterien übernehmen.</translation>
    </message>
    <message>
        <source>Leave the criteria as they were.</source>
        <translation>Die Kriterien lassen, wie sie waren.</translation>
    </message>
    <message>
        <source>No two neighbouring hexes both carry a red 6 or 8, the likeliest rolls.</source>
        <translation>Keine zwei benachbarten Felder tragen beide eine rote 6 oder 8, die häufigsten Würfe.</translation>
    </message>
    <message>
        <source>No two neighbouring hexes carry the same number.</source>
        <translation>Keine zwei benachbarten Felder tragen dieselbe Zahl.</translation>
    </message>
    <message>
        <source>No 2 and 12, the rarest rolls, on neighbouring hexes.</source>
        <translation>Keine 2 und 12, die seltensten Würfe, auf benachbarten Feldern.</translation>
    </message>
    <message>
        <source>The most hexes of one terrain that touch one another in one patch.</source>
        <translation>Die meisten Felder einer Landschaft, die in einem Stück aneinanderstoßen.</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest: the smaller, the fairer the trade.</source>
        <translation>Die meisten Punkte eines Rohstoffs minus die wenigsten: je kleiner, desto fairer der Handel.</translation>
    </message>
    <message>
        <source>The pips of the three hexes that meet at the best corner, what the strongest start earns.</source>
        <translation>Die Punkte der drei Felder an der besten Kreuzung, was der stärkste Start erträgt.</translation>
    </message>
    <message>
        <source>No 2:1 harbour beside a red chip of its own resource, which would trade the likeliest income at the best rate.</source>
        <translation>Kein 2:1-Hafen neben einem roten Chip seines Rohstoffs, der das wahrscheinlichste Einkommen zum besten Kurs tauschen würde.</translation>
    </message>
    <message>
        <source>Every corner of three land hexes earns at least this many pips, so that no inland start is worthless.</source>
        <translation>Jede Kreuzung aus drei Landfeldern bringt mindestens so viele Punkte, damit kein Start im Inland wertlos ist.</translation>
    </message>
    <message>
        <source>The hexes of one resource all carry different numbers.</source>
        <translation>Die Felder eines Rohstoffs tragen alle verschiedene Zahlen.</translation>
    </message>
    <message>
        <source>The pips of the best seat&apos;s two opening corners minus the worst seat&apos;s, with the seats choosing in snake order.</source>
        <translation>Die Punkte der zwei Startkreuzungen des besten Platzes minus die des schlechtesten, wenn die Plätze in Schlangenreihenfolge wählen.</translation>
    </message>
</context>
<context>
    <name>hexwright::CConfigTabCtrl</name>
    <message>
        <source>Sets</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation>Häfen</translation>
    </message>
</context>
<context>
    <name>hexwright::CMainDlg</name>
    <message>
        <source>Looking for a balanced world...</source>
        <translation>Suche eine ausgewogene Welt...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>It meets every criterion.</source>
        <translation>Sie erfüllt jedes Kriterium.</translation>
    </message>
    <message>
        <source>It misses: %1.</source>
        <translation>Sie verfehlt: %1.</translation>
    </message>
    <message>
        <source>Stopped after %1 worlds. Show the best one found? %2</source>
        <translation>Nach %1 Welten angehalten. Die beste gefundene zeigen? %2</translation>
    </message>
    <message>
        <source>None of the %1 worlds tried meets every criterion. This one misses: %2.</source>
        <translation>Keine der %1 versuchten Welten erfüllt jedes Kriterium. Diese verfehlt: %2.</translation>
    </message>
    <message>
        <source>Halvane World Codes (*.hwc)</source>
        <translation>Halvane-Weltcodes (*.hwc)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Hexwright Settings (*.hws)</source>
        <translation>Hexwright-Einstellungen (*.hws)</translation>
    </message>
    <message>
        <source>Could not save the file: </source>
        <translation>Die Datei konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>Wirklich alle Einstellungen auf den Standard zurücksetzen?</translation>
    </message>
    <message>
        <source>Could not open the file: </source>
        <translation>Die Datei konnte nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No printer is available; print to a PDF file instead.</source>
        <translation>Kein Drucker verfügbar; drucke stattdessen in eine PDF-Datei.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job.</source>
        <translation>Der Drucker %1 hat den Auftrag nicht angenommen.</translation>
    </message>
    <message>
        <source>Could not print the world image.
</source>
        <translation>Das Weltbild konnte nicht gedruckt werden.
</translation>
    </message>
    <message numerus="yes">
        <source>Saving to an image requires the %1 image writer(s) of the Qt image plugins, which could not be found. You can download them with your system&apos;s Qt packages. Would you like to go to the download page now?</source>
        <translation>
            <numerusform>Zum Speichern als Bild wird das Bildformat %1 der Qt-Bild-Plugins gebraucht, das nicht gefunden wurde. Du bekommst es mit den Qt-Paketen deines Systems. Jetzt zur Download-Seite gehen?</numerusform>
            <numerusform>Zum Speichern als Bild werden die Bildformate %1 der Qt-Bild-Plugins gebraucht, die nicht gefunden wurden. Du bekommst sie mit den Qt-Paketen deines Systems. Jetzt zur Download-Seite gehen?</numerusform>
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
        <translation>Windows-Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save the image: </source>
        <translation>Das Bild konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Portable Network Graphics, 4 times larger (*.png)</source>
        <translation>Portable Network Graphics, 4-mal größer (*.png)</translation>
    </message>
    <message>
        <source>There is no world yet: build one, or load a world code.</source>
        <translation>Es gibt noch keine Welt: Baue eine oder lade einen Weltcode.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 values in this settings file could not be read and took their defaults.</source>
        <translation>
            <numerusform>%n der %1 Werte dieser Einstellungsdatei war nicht lesbar und bekam den Standard.</numerusform>
            <numerusform>%n der %1 Werte dieser Einstellungsdatei waren nicht lesbar und bekamen den Standard.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are not enough sea hexes to fill all of the empty spaces, and the land and number pools cannot give the land tiles that would take their place. Choose a smaller board, or add sets or pieces to the pools.</source>
        <translation>Es gibt nicht genug Meerfelder, um alle leeren Stellen zu füllen, und Land- und Zahlenvorrat können die Landfelder nicht liefern, die ihren Platz einnehmen würden. Wähle einen kleineren Spielplan oder füge Spiele oder Teile zu den Vorräten hinzu.</translation>
    </message>
    <message>
        <source>Set the land tiles to %1, so that the sea of the sets fills the board, and build?</source>
        <translation>Land auf %1 Felder setzen, damit das Meer deiner Spiele den Spielplan füllt, und bauen?</translation>
    </message>
    <message>
        <source>Hexwright world</source>
        <translation>Hexwright-Welt</translation>
    </message>
</context>
<context>
    <name>hexwright::CSetupDlg</name>
    <message>
        <source>Setup Sheet</source>
        <translation>Aufbauplan</translation>
    </message>
    <message>
        <source>One &amp;row at a time</source>
        <translation>&amp;Reihe für Reihe</translation>
    </message>
    <message>
        <source>&amp;Lay It Out</source>
        <translation>&amp;Auslegen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Building a world...</source>
        <translation>Baue eine Welt...</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
</context>
<context>
    <name>hexwright::CStatisticsDlg</name>
    <message>
        <source>Seat</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Pips</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>First corner</source>
        <translation>Erste Kreuzung</translation>
    </message>
    <message>
        <source>Second corner</source>
        <translation>Zweite Kreuzung</translation>
    </message>
    <message>
        <source>World Statistics</source>
        <translation>Weltstatistik</translation>
    </message>
    <message>
        <source>Opening (snake order)</source>
        <translation>Gründung (Schlangenreihenfolge)</translation>
    </message>
    <message>
        <source>Marks on the board:</source>
        <translation>Marken auf dem Spielplan:</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>beste Kreuzung</translation>
    </message>
    <message>
        <source>other high corners</source>
        <translation>weitere starke Kreuzungen</translation>
    </message>
    <message>
        <source>unfair harbour</source>
        <translation>unfairer Hafen</translation>
    </message>
    <message>
        <source>A disc&apos;s figure is the corner&apos;s value in pips, not a number chip.</source>
        <translation>Die Zahl auf einer Scheibe ist der Wert der Kreuzung in Punkten, kein Zahlenchip.</translation>
    </message>
    <message>
        <source>Pip spread: %1</source>
        <translation>Punktespanne: %1</translation>
    </message>
    <message>
        <source>Best corner: %1</source>
        <translation>Beste Kreuzung: %1</translation>
    </message>
    <message>
        <source>Neighbouring chips: %1 red, %2 equal, %3 of 2 and 12</source>
        <translation>Benachbarte Chips: %1 rot, %2 gleich, %3 aus 2 und 12</translation>
    </message>
    <message>
        <source>Unfair harbours: %1</source>
        <translation>Unfaire Häfen: %1</translation>
    </message>
    <message>
        <source>Seat spread: %1</source>
        <translation>Spanne der Plätze: %1</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Rohstoff</translation>
    </message>
    <message>
        <source>Hexes</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Hexes of this terrain on the board.</source>
        <translation>Felder dieser Landschaft auf dem Spielplan.</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>Chips</translation>
    </message>
    <message>
        <source>Hexes of this terrain that carry a number chip.</source>
        <translation>Felder dieser Landschaft mit einem Zahlenchip.</translation>
    </message>
    <message>
        <source>The dots on its chips: how many of the 36 rolls of two dice pay this resource. A 6 or 8 has 5, a 2 or 12 has 1.</source>
        <translation>Die Punkte auf seinen Chips: wie viele der 36 Würfe zweier Würfel diesen Rohstoff bringen. Eine 6 oder 8 hat 5, eine 2 oder 12 hat 1.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Its chips showing a red 6 or 8, the likeliest rolls.</source>
        <translation>Seine Chips mit einer roten 6 oder 8, den häufigsten Würfen.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>The most hexes of this terrain that touch one another in one patch.</source>
        <translation>Die meisten Felder dieser Landschaft, die in einem Stück aneinanderstoßen.</translation>
    </message>
    <message>
        <source>Share of pips</source>
        <translation>Anteil der Punkte</translation>
    </message>
    <message>
        <source>Its pips against the resource with the most.</source>
        <translation>Seine Punkte gegenüber dem Rohstoff mit den meisten.</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest, among those on the board: the smaller, the fairer the trade.</source>
        <translation>Die meisten Punkte eines Rohstoffs minus die wenigsten, unter denen auf dem Spielplan: je kleiner, desto fairer der Handel.</translation>
    </message>
    <message>
        <source>A corner&apos;s value is the pips of the three hexes that meet there, what a settlement on it earns: the best corner is the strongest start.</source>
        <translation>Der Wert einer Kreuzung sind die Punkte der drei Felder, die dort zusammenstoßen, also was eine Siedlung dort erträgt: die beste Kreuzung ist der stärkste Start.</translation>
    </message>
    <message>
        <source>Pairs of neighbouring hexes whose chips are both red, the same number, or a 2 and a 12.</source>
        <translation>Paare benachbarter Felder, deren Chips beide rot sind, dieselbe Zahl tragen oder eine 2 und eine 12 sind.</translation>
    </message>
    <message>
        <source>2:1 harbours beside a red chip of their own resource, which trade the likeliest income at the best rate.</source>
        <translation>2:1-Häfen neben einem roten Chip ihres eigenen Rohstoffs, die das wahrscheinlichste Einkommen zum besten Kurs tauschen.</translation>
    </message>
    <message>
        <source>(point at a seat or a corner to light it on the board)</source>
        <translation>(zeige auf einen Platz oder eine Kreuzung, um sie auf dem Spielplan hervorzuheben)</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours (point at one to light it on the board):</source>
        <translation>Beste Kreuzungen und unfaire Häfen (zeige auf einen Eintrag, um ihn hervorzuheben):</translation>
    </message>
    <message>
        <source>a seat&apos;s opening corner</source>
        <translation>Startkreuzung eines Platzes</translation>
    </message>
</context>
</TS>
