<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BoardPlaces</name>
    <message>
        <source>corner %1</source>
        <translation>incrocio %1</translation>
    </message>
    <message>
        <source>unfair %1</source>
        <translation>iniquo: %1</translation>
    </message>
</context>
<context>
    <name>ControlTips</name>
    <message>
        <source>The pieces at hand: the sets you own, and the tiles, chips and ports a build may draw from them.</source>
        <translation>Il materiale a disposizione: le scatole che possiedi e gli esagoni, i segnalini e i porti che una generazione può prenderne.</translation>
    </message>
    <message>
        <source>Ready-made settings for common boards: choosing one sets the size, the land and sea, the ports and the pools.</source>
        <translation>Impostazioni pronte per i tabelloni comuni: sceglierne una fissa dimensione, terra e mare, porti e riserve.</translation>
    </message>
    <message>
        <source>The board&apos;s shape and size: rectangles 9 to 19 hexes wide and hexagons of several sizes, as the sets at hand allow.</source>
        <translation>Forma e dimensione del tabellone: rettangoli larghi da 9 a 19 esagoni ed esagoni di varie dimensioni, secondo le scatole disponibili.</translation>
    </message>
    <message>
        <source>How the board&apos;s hexes split into land and sea: left for more sea, right for more land, within what the size and the pools allow.</source>
        <translation>Come gli esagoni si dividono tra terra e mare: a sinistra più mare, a destra più terra, nei limiti di dimensione e riserve.</translation>
    </message>
    <message>
        <source>How many ports go round the coast, from none to what the port pool holds.</source>
        <translation>Quanti porti ci sono lungo la costa, da nessuno a tutti quelli della riserva.</translation>
    </message>
    <message>
        <source>How the land is laid: Random Tiles scatters it, Dice Islands grows islands of rolled sizes, Terrain Generator raises it from a height map, Rivers splits it into islands.</source>
        <translation>Come viene posata la terra: Esagoni a caso la sparpaglia, Isole ai dadi fa crescere isole di dimensioni tirate, Generatore di rilievo la solleva da una mappa delle altezze, Fiumi la divide in isole.</translation>
    </message>
    <message>
        <source>How a build is shown: Slow, Medium and Fast let you watch the world being laid, Instant shows it finished.</source>
        <translation>Come viene mostrata la generazione: Lenta, Media e Veloce fanno vedere il mondo che si forma, Immediata lo mostra finito.</translation>
    </message>
    <message>
        <source>How many islands Dice Islands starts with: 1 to 6.</source>
        <translation>Con quante isole inizia Isole ai dadi: da 1 a 6.</translation>
    </message>
    <message>
        <source>The die rolled for the size of each first island: d2 to d20.</source>
        <translation>Il dado tirato per la dimensione di ogni prima isola: da d2 a d20.</translation>
    </message>
    <message>
        <source>A second die added to each first island&apos;s size: none, or d2 to d20.</source>
        <translation>Un secondo dado aggiunto alla dimensione di ogni prima isola: nessuno, o da d2 a d20.</translation>
    </message>
    <message>
        <source>Hexes added to each first island&apos;s size: none, or 1 to 10.</source>
        <translation>Esagoni aggiunti alla dimensione di ogni prima isola: nessuno, o da 1 a 10.</translation>
    </message>
    <message>
        <source>The die rolled for the size of each later island: d2 to d8.</source>
        <translation>Il dado tirato per la dimensione di ogni isola successiva: da d2 a d8.</translation>
    </message>
    <message>
        <source>Hexes added to each later island&apos;s size: none, or 1 to 5.</source>
        <translation>Esagoni aggiunti alla dimensione di ogni isola successiva: nessuno, o da 1 a 5.</translation>
    </message>
    <message>
        <source>How rough the Terrain Generator&apos;s height map is, 0 to 100: low gives one smooth mass of land, high many scattered hills.</source>
        <translation>Quanto è accidentata la mappa delle altezze del Generatore di rilievo, da 0 a 100: basso dà una sola terra liscia, alto molte colline sparse.</translation>
    </message>
    <message>
        <source>How many islands Rivers splits the land into: 2 to 6.</source>
        <translation>In quante isole Fiumi divide la terra: da 2 a 6.</translation>
    </message>
    <message>
        <source>The fewest hexes an island of Rivers may have: 1 to 20.</source>
        <translation>Il minimo di esagoni di un’isola di Fiumi: da 1 a 20.</translation>
    </message>
    <message>
        <source>Where number chips may lie: anywhere, with no red 6 or 8 beside another, or with no equal or red numbers side by side.</source>
        <translation>Dove possono stare i segnalini numerati: ovunque, senza 6 o 8 rossi vicini, o senza numeri uguali o rossi vicini.</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (Ctrl+B).</source>
        <translation>Genera un nuovo mondo con queste impostazioni (Ctrl+B).</translation>
    </message>
    <message>
        <source>The world on the board as text: copy it to share the world, or paste a code and press Load Code.</source>
        <translation>Il mondo del tabellone come testo: copialo per condividere il mondo, o incolla un codice e premi Carica codice.</translation>
    </message>
    <message>
        <source>Shows the world whose code is in the box.</source>
        <translation>Mostra il mondo il cui codice è nel campo.</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 1 or 2.</source>
        <translation>Scatole base di questa edizione: 1 o 2.</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 to 2.</source>
        <translation>Espansioni per 5-6 giocatori di questa edizione: da 0 a 2.</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 0 or 1.</source>
        <translation>Scatole base di questa edizione: 0 o 1.</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 or 1.</source>
        <translation>Espansioni per 5-6 giocatori di questa edizione: 0 o 1.</translation>
    </message>
    <message>
        <source>How many tiles of this terrain a build may use, from none to all the sets at hand hold.</source>
        <translation>Quanti esagoni di questo terreno può usare una generazione, da nessuno a tutti quelli delle tue scatole.</translation>
    </message>
    <message>
        <source>How many chips of this number a build may use, from none to all the sets at hand hold.</source>
        <translation>Quanti segnalini di questo numero può usare una generazione, da nessuno a tutti quelli delle tue scatole.</translation>
    </message>
    <message>
        <source>How many ports of this kind a build may use, from none to all the sets at hand hold.</source>
        <translation>Quanti porti di questo tipo può usare una generazione, da nessuno a tutti quelli delle tue scatole.</translation>
    </message>
</context>
<context>
    <name>CriterionWords</name>
    <message>
        <source>6 and 8 never neighbours</source>
        <translation>6 e 8 mai vicini</translation>
    </message>
    <message>
        <source>6 and 8 neighbours %1 (none)</source>
        <translation>6 e 8 vicini %1 (nessuno)</translation>
    </message>
    <message>
        <source>Equal numbers never neighbours</source>
        <translation>Numeri uguali mai vicini</translation>
    </message>
    <message>
        <source>equal neighbours %1 (none)</source>
        <translation>vicini uguali %1 (nessuno)</translation>
    </message>
    <message>
        <source>2 and 12 never neighbours</source>
        <translation>2 e 12 mai vicini</translation>
    </message>
    <message>
        <source>2 and 12 neighbours %1 (none)</source>
        <translation>2 e 12 vicini %1 (nessuno)</translation>
    </message>
    <message>
        <source>Largest same-terrain group at most</source>
        <translation>Gruppo più grande di un terreno al massimo</translation>
    </message>
    <message>
        <source>group %1 (at most %2)</source>
        <translation>gruppo %1 (al massimo %2)</translation>
    </message>
    <message>
        <source>Pip spread at most</source>
        <translation>Scarto di punti al massimo</translation>
    </message>
    <message>
        <source>pip spread %1 (at most %2)</source>
        <translation>scarto di punti %1 (al massimo %2)</translation>
    </message>
    <message>
        <source>Corner value at most</source>
        <translation>Valore di incrocio al massimo</translation>
    </message>
    <message>
        <source>corner %1 (at most %2)</source>
        <translation>incrocio %1 (al massimo %2)</translation>
    </message>
    <message>
        <source>No 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation>Nessun porto 2:1 sul 6 o 8 della sua risorsa</translation>
    </message>
    <message>
        <source>unfair harbours %1 (none)</source>
        <translation>porti iniqui %1 (nessuno)</translation>
    </message>
    <message>
        <source>Every inland corner at least</source>
        <translation>Ogni incrocio interno almeno</translation>
    </message>
    <message>
        <source>inland corner %1 (at least %2)</source>
        <translation>incrocio interno %1 (almeno %2)</translation>
    </message>
    <message>
        <source>No number twice on one resource</source>
        <translation>Nessun numero due volte su una risorsa</translation>
    </message>
    <message>
        <source>repeated numbers %1 (none)</source>
        <translation>numeri ripetuti %1 (nessuno)</translation>
    </message>
    <message>
        <source>Seat spread of the opening at most</source>
        <translation>Scarto tra posti del piazzamento iniziale al massimo</translation>
    </message>
    <message>
        <source>seat spread %1 (at most %2)</source>
        <translation>scarto tra posti %1 (al massimo %2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>misses: %1</source>
        <translation>manca: %1</translation>
    </message>
    <message>
        <source>sea</source>
        <translation>mare</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>desert</source>
        <translation>deserto</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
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
        <translation>porto 3:1</translation>
    </message>
    <message>
        <source>%1 2:1 harbour</source>
        <translation>porto 2:1 %1</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 accanto a %2</translation>
    </message>
    <message>
        <source>sheep</source>
        <translation>lana</translation>
    </message>
    <message>
        <source>ore</source>
        <translation>minerale</translation>
    </message>
    <message>
        <source>wood</source>
        <translation>legno</translation>
    </message>
    <message>
        <source>clay</source>
        <translation>argilla</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>grano</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>oro</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (da %2)</translation>
    </message>
    <message>
        <source>Halvane Classic</source>
        <translation>Halvane Classic</translation>
    </message>
    <message>
        <source>Halvane Classic 5-6 player extension</source>
        <translation>Halvane Classic espansione 5-6 giocatori</translation>
    </message>
    <message>
        <source>Halvane Tides</source>
        <translation>Halvane Tides</translation>
    </message>
    <message>
        <source>Halvane Tides 5-6 player extension</source>
        <translation>Halvane Tides espansione 5-6 giocatori</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>nord-est</translation>
    </message>
    <message>
        <source>east</source>
        <translation>est</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>sud-est</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>sud-ovest</translation>
    </message>
    <message>
        <source>west</source>
        <translation>ovest</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>nord-ovest</translation>
    </message>
    <message>
        <source>%1 (row %2, hex %3)</source>
        <translation>%1 (fila %2, esagono %3)</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fila %1: %2</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Allestimento</translation>
    </message>
    <message>
        <source>Setup: %1</source>
        <translation>Allestimento: %1</translation>
    </message>
    <message>
        <source>Tiles (%1)</source>
        <translation>Esagoni (%1)</translation>
    </message>
    <message>
        <source>Number chips (%1)</source>
        <translation>Segnalini numerati (%1)</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>numero %1</translation>
    </message>
    <message>
        <source>Harbours (%1)</source>
        <translation>Porti (%1)</translation>
    </message>
    <message>
        <source>Row by row, from the top, hexes from the left</source>
        <translation>Fila per fila dall’alto, esagoni da sinistra</translation>
    </message>
    <message>
        <source>Then the harbours</source>
        <translation>Poi i porti</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Row %1, hex %2</source>
        <translation>Fila %1, esagono %2</translation>
    </message>
    <message>
        <source>on the sea at row %1, hex %2, facing %3</source>
        <translation>in mare alla fila %1, esagono %2, rivolto a %3</translation>
    </message>
    <message>
        <source>facing %1</source>
        <translation>rivolto a %1</translation>
    </message>
    <message>
        <source>equal numbers never neighbours</source>
        <translation>numeri uguali mai vicini</translation>
    </message>
    <message>
        <source>largest same-terrain group at most %1</source>
        <translation>gruppo più grande di un terreno al massimo %1</translation>
    </message>
    <message>
        <source>pip spread at most %1</source>
        <translation>scarto di punti al massimo %1</translation>
    </message>
    <message>
        <source>corner value at most %1</source>
        <translation>valore di incrocio al massimo %1</translation>
    </message>
    <message>
        <source>no 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation>nessun porto 2:1 sul 6 o 8 della sua risorsa</translation>
    </message>
    <message>
        <source>every inland corner at least %1</source>
        <translation>ogni incrocio interno almeno %1</translation>
    </message>
    <message>
        <source>no number twice on one resource</source>
        <translation>nessun numero due volte su una risorsa</translation>
    </message>
    <message>
        <source>seat spread at most %1</source>
        <translation>scarto tra posti al massimo %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this Hexwright reads format %2.</source>
        <translation>Questo link è stato creato da un Hexwright più recente (formato %1); questo Hexwright legge il formato %2.</translation>
    </message>
    <message>
        <source>This link holds no world code.</source>
        <translation>Questo link non contiene alcun codice mondo.</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Board &amp;Settings</source>
        <translation>&amp;Tabellone</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>Terra e mare</translation>
    </message>
    <message>
        <source>Sea Tiles:</source>
        <translation>Mare:</translation>
    </message>
    <message>
        <source>Land Tiles:</source>
        <translation>Terra:</translation>
    </message>
    <message>
        <source>Ports:</source>
        <translation>Porti:</translation>
    </message>
    <message>
        <source>Build S&amp;ettings:</source>
        <translation>&amp;Generazione:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Metodo:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Ritmo:</translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation>Prime isole:</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>Altre isole:</translation>
    </message>
    <message>
        <source>Hill Factor:</source>
        <translation>Rilievo:</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>Numero di isole:</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>Isola minima:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Numeri:</translation>
    </message>
    <message>
        <source>&amp;Build World</source>
        <translation>Ge&amp;nera</translation>
    </message>
    <message>
        <source>&amp;World Code:</source>
        <translation>Co&amp;dice:</translation>
    </message>
    <message>
        <source>&amp;Load Code</source>
        <translation>&amp;Carica codice</translation>
    </message>
    <message>
        <source>Preset &amp;Configurations:</source>
        <translation>&amp;Predefinite:</translation>
    </message>
    <message>
        <source>Pastures:</source>
        <translation>Pascoli:</translation>
    </message>
    <message>
        <source>Mountains:</source>
        <translation>Montagne:</translation>
    </message>
    <message>
        <source>Forests:</source>
        <translation>Foreste:</translation>
    </message>
    <message>
        <source>Hills:</source>
        <translation>Colline:</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>Campi:</translation>
    </message>
    <message>
        <source>Goldmines:</source>
        <translation>Oro:</translation>
    </message>
    <message>
        <source>Deserts:</source>
        <translation>Deserti:</translation>
    </message>
    <message>
        <source>Sheep:</source>
        <translation>Lana:</translation>
    </message>
    <message>
        <source>Ore:</source>
        <translation>Minerale:</translation>
    </message>
    <message>
        <source>Wood:</source>
        <translation>Legno:</translation>
    </message>
    <message>
        <source>Clay:</source>
        <translation>Argilla:</translation>
    </message>
    <message>
        <source>Wheat:</source>
        <translation>Grano:</translation>
    </message>
    <message>
        <source>Base Game:</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>5-6 Player:</source>
        <translation>5-6 gioc.:</translation>
    </message>
    <message>
        <source>L&amp;oad World Code...	Ctrl+O</source>
        <translation>&amp;Apri codice mondo...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save World Code...	Ctrl+S</source>
        <translation>&amp;Salva codice mondo...	Ctrl+S</translation>
    </message>
    <message>
        <source>Save World &amp;Image...	Ctrl+I</source>
        <translation>Salva &amp;immagine del mondo...	Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Print World Image...	Ctrl+P</source>
        <translation>S&amp;tampa immagine del mondo...	Ctrl+P</translation>
    </message>
    <message>
        <source>Copy Share &amp;Link	Ctrl+L</source>
        <translation>Copia &amp;link di condivisione	Ctrl+L</translation>
    </message>
    <message>
        <source>Loa&amp;d Settings...</source>
        <translation>&amp;Carica impostazioni...</translation>
    </message>
    <message>
        <source>S&amp;ave Settings...</source>
        <translation>Sal&amp;va impostazioni...</translation>
    </message>
    <message>
        <source>&amp;Reset Settings</source>
        <translation>&amp;Ripristina impostazioni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Hide Configuration and Settings	Ctrl+H</source>
        <translation>&amp;Nascondi configurazione e impostazioni	Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Build World	Ctrl+B</source>
        <translation>&amp;Genera mondo	Ctrl+B</translation>
    </message>
    <message>
        <source>Bac&amp;k	Alt+Left</source>
        <translation>&amp;Indietro	Alt+Left</translation>
    </message>
    <message>
        <source>&amp;Forward	Alt+Right</source>
        <translation>&amp;Avanti	Alt+Right</translation>
    </message>
    <message>
        <source>Ba&amp;lanced Builds...</source>
        <translation>Generazioni &amp;equilibrate...</translation>
    </message>
    <message>
        <source>World S&amp;tatistics	Ctrl+T</source>
        <translation>S&amp;tatistiche del mondo	Ctrl+T</translation>
    </message>
    <message>
        <source>Show Balance &amp;Marks	Ctrl+M</source>
        <translation>Mostra &amp;marcatori di equilibrio	Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Set&amp;up Sheet	Ctrl+U</source>
        <translation>Sc&amp;heda di allestimento	Ctrl+U</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Non c’è nessuna immagine da salvare.</translation>
    </message>
    <message>
        <source>There is not enough memory to encode the picture.</source>
        <translation>Non c’è abbastanza memoria per codificare l’immagine.</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>Non è stato possibile avviare il PDF.</translation>
    </message>
    <message>
        <source>The share link is too long for a QR code.</source>
        <translation>Il link di condivisione è troppo lungo per un codice QR.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>best corners (yellow: most pips)</source>
        <translation>incroci migliori (giallo: più punti)</translation>
    </message>
    <message>
        <source>seats&apos; openings</source>
        <translation>partenze dei posti</translation>
    </message>
    <message>
        <source>unfair 2:1 harbour</source>
        <translation>porto 2:1 iniquo</translation>
    </message>
    <message>
        <source>seats (snake order, two corners each)</source>
        <translation>posti (ordine a serpente, due incroci ciascuno)</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours:</source>
        <translation>Incroci migliori e porti iniqui:</translation>
    </message>
    <message>
        <source>Board picture</source>
        <translation>Immagine del tabellone</translation>
    </message>
    <message>
        <source>The world&apos;s board</source>
        <translation>Il tabellone del mondo</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Questo schermo</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>As the system sets them</source>
        <translation>Come il sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Keep the screen on while a board is shown</source>
        <translation>Tieni lo schermo acceso mentre si vede un tabellone</translation>
    </message>
    <message>
        <source>The board in words</source>
        <translation>Il tabellone a parole</translation>
    </message>
    <message>
        <source>World built.</source>
        <translation>Mondo generato.</translation>
    </message>
    <message>
        <source>World built: balanced.</source>
        <translation>Mondo generato: equilibrato.</translation>
    </message>
    <message>
        <source>World built: not balanced; it misses: %1.</source>
        <translation>Mondo generato: non equilibrato; manca: %1.</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Build World</source>
        <translation>Genera mondo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Seed and balance</source>
        <translation>Seme ed equilibrio</translation>
    </message>
    <message>
        <source>Balanced builds</source>
        <translation>Generazioni equilibrate</translation>
    </message>
    <message>
        <source>A balanced world meets</source>
        <translation>Un mondo equilibrato soddisfa</translation>
    </message>
    <message>
        <source>Worlds to try at most</source>
        <translation>Mondi da provare al massimo</translation>
    </message>
    <message>
        <source>Seats in the opening</source>
        <translation>Posti nel piazzamento iniziale</translation>
    </message>
    <message>
        <source>Rearrange a near miss until it passes</source>
        <translation>Riordina un mondo quasi buono finché va bene</translation>
    </message>
    <message>
        <source>Settings text and files</source>
        <translation>Testo delle impostazioni e file</translation>
    </message>
    <message>
        <source>Save Settings…</source>
        <translation>Salva impostazioni…</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Apri impostazioni…</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Ripristina impostazioni</translation>
    </message>
    <message>
        <source>Show balance marks on the board</source>
        <translation>Mostra i marcatori di equilibrio sul tabellone</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save World Code…</source>
        <translation>Salva codice mondo…</translation>
    </message>
    <message>
        <source>Open File…</source>
        <translation>Apri file…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>as on this screen</source>
        <translation>come su questo schermo</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Initial islands, die</source>
        <translation>Prime isole, dado</translation>
    </message>
    <message>
        <source>Initial islands, extra die</source>
        <translation>Prime isole, secondo dado</translation>
    </message>
    <message>
        <source>Initial islands, bonus</source>
        <translation>Prime isole, bonus</translation>
    </message>
    <message>
        <source>Remaining islands, bonus</source>
        <translation>Altre isole, bonus</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>Ripristinare davvero tutte le impostazioni predefinite?</translation>
    </message>
    <message>
        <source>This text is %1 characters long; a world code or link is never longer than %2.</source>
        <translation>Questo testo è lungo %1 caratteri; un codice mondo o un link non supera mai %2.</translation>
    </message>
    <message>
        <source>This world code is damaged or incomplete: it ends before the world does, or holds values no world has. Check that the whole link was copied.</source>
        <translation>Questo codice mondo è danneggiato o incompleto: finisce prima del mondo o contiene valori che nessun mondo ha. Controlla di aver copiato tutto il link.</translation>
    </message>
    <message>
        <source>Building…</source>
        <translation>Generazione…</translation>
    </message>
    <message>
        <source>Stopped; the board shown is as it was.</source>
        <translation>Fermato; il tabellone mostrato è rimasto com’era.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295, or empty.</source>
        <translation>Il seme deve essere un numero intero da 0 a 4294967295, o vuoto.</translation>
    </message>
    <message>
        <source>Seed %1. The link to build it again: %2</source>
        <translation>Seme %1. Il link per generarlo di nuovo: %2</translation>
    </message>
    <message>
        <source>Built from the link&apos;s settings and seed; the link below opens this very world.</source>
        <translation>Generato dalle impostazioni e dal seme del link; il link qui sotto apre proprio questo mondo.</translation>
    </message>
    <message>
        <source>This settings text is %1 characters long; a settings text is never longer than %2.</source>
        <translation>Questo testo di impostazioni è lungo %1 caratteri; un testo di impostazioni non supera mai %2.</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>Secondo il tabellone (4 o 6)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>As the browser sets it</source>
        <translation>Come il browser</translation>
    </message>
    <message>
        <source>Preset Configurations</source>
        <translation>Predefinite</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Board Settings</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>Terra e mare</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Porti</translation>
    </message>
    <message>
        <source>Build Settings</source>
        <translation>Generazione</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Scatole</translation>
    </message>
    <message>
        <source>Halvane Classic, base game</source>
        <translation>Halvane Classic, base</translation>
    </message>
    <message>
        <source>Halvane Classic, 5-6 players</source>
        <translation>Halvane Classic, 5-6 giocatori</translation>
    </message>
    <message>
        <source>Halvane Tides, base game</source>
        <translation>Halvane Tides, base</translation>
    </message>
    <message>
        <source>Halvane Tides, 5-6 players</source>
        <translation>Halvane Tides, 5-6 giocatori</translation>
    </message>
    <message>
        <source>Halvane Keeps, base game</source>
        <translation>Halvane Keeps, base</translation>
    </message>
    <message>
        <source>Halvane Keeps, 5-6 players</source>
        <translation>Halvane Keeps, 5-6 giocatori</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>Riserva di terreni</translation>
    </message>
    <message>
        <source>Pastures</source>
        <translation>Pascoli</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>Forests</source>
        <translation>Foreste</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>Colline</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campi</translation>
    </message>
    <message>
        <source>Goldmines</source>
        <translation>Miniere d’oro</translation>
    </message>
    <message>
        <source>Deserts</source>
        <translation>Deserti</translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation>Riserva di numeri</translation>
    </message>
    <message>
        <source>Chips 2</source>
        <translation>Segnalini 2</translation>
    </message>
    <message>
        <source>Chips 3</source>
        <translation>Segnalini 3</translation>
    </message>
    <message>
        <source>Chips 4</source>
        <translation>Segnalini 4</translation>
    </message>
    <message>
        <source>Chips 5</source>
        <translation>Segnalini 5</translation>
    </message>
    <message>
        <source>Chips 6</source>
        <translation>Segnalini 6</translation>
    </message>
    <message>
        <source>Chips 8</source>
        <translation>Segnalini 8</translation>
    </message>
    <message>
        <source>Chips 9</source>
        <translation>Segnalini 9</translation>
    </message>
    <message>
        <source>Chips 10</source>
        <translation>Segnalini 10</translation>
    </message>
    <message>
        <source>Chips 11</source>
        <translation>Segnalini 11</translation>
    </message>
    <message>
        <source>Chips 12</source>
        <translation>Segnalini 12</translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation>Riserva di porti</translation>
    </message>
    <message>
        <source>Sheep ports</source>
        <translation>Porti della lana</translation>
    </message>
    <message>
        <source>Ore ports</source>
        <translation>Porti del minerale</translation>
    </message>
    <message>
        <source>Wood ports</source>
        <translation>Porti del legno</translation>
    </message>
    <message>
        <source>Clay ports</source>
        <translation>Porti dell’argilla</translation>
    </message>
    <message>
        <source>Wheat ports</source>
        <translation>Porti del grano</translation>
    </message>
    <message>
        <source>3:1 ports</source>
        <translation>Porti 3:1</translation>
    </message>
    <message>
        <source>It read: “%1”</source>
        <translation>Diceva: «%1»</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Seme</translation>
    </message>
    <message>
        <source>(empty: a new one each build)</source>
        <translation>(vuoto: uno nuovo a ogni generazione)</translation>
    </message>
    <message>
        <source>random</source>
        <translation>casuale</translation>
    </message>
    <message>
        <source>Works offline once loaded. No cookies, no tracking: the world lives in the link.</source>
        <translation>Funziona offline una volta caricato. Niente cookie né tracciamento: il mondo vive nel link.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Allestimento</translation>
    </message>
    <message>
        <source>Lay it out</source>
        <translation>Disponi</translation>
    </message>
    <message>
        <source>One row at a time</source>
        <translation>Una fila alla volta</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 di %2</translation>
    </message>
    <message>
        <source>None of the link&apos;s settings could be read, so the default settings were used with its seed; the link below opens this very world.</source>
        <translation>Nessuna impostazione del link era leggibile, quindi si sono usate quelle predefinite con il suo seme; il link qui sotto apre proprio questo mondo.</translation>
    </message>
    <message>
        <source>Balanced: meets every chosen criterion.</source>
        <translation>Equilibrato: soddisfa ogni criterio scelto.</translation>
    </message>
    <message numerus="yes">
        <source>Not balanced: misses %1 of %n criteria.</source>
        <translation>
            <numerusform>Non equilibrato: manca %1 criterio su %n.</numerusform>
            <numerusform>Non equilibrato: manca %1 criteri su %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>seat</source>
        <translation>posto</translation>
    </message>
    <message>
        <source>pips</source>
        <translation>punti</translation>
    </message>
    <message>
        <source>corners</source>
        <translation>incroci</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>risorsa</translation>
    </message>
    <message>
        <source>hexes</source>
        <translation>esagoni</translation>
    </message>
    <message>
        <source>chips</source>
        <translation>segnalini</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rossi</translation>
    </message>
    <message>
        <source>group</source>
        <translation>gruppo</translation>
    </message>
    <message>
        <source>pip spread</source>
        <translation>scarto di punti</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>incrocio migliore</translation>
    </message>
    <message>
        <source>least inland corner</source>
        <translation>incrocio interno più debole</translation>
    </message>
    <message>
        <source>numbers repeated on a resource</source>
        <translation>numeri ripetuti su una risorsa</translation>
    </message>
    <message>
        <source>seat spread</source>
        <translation>scarto tra posti</translation>
    </message>
    <message>
        <source>neighbouring chips</source>
        <translation>segnalini vicini</translation>
    </message>
    <message>
        <source>unfair harbours</source>
        <translation>porti iniqui</translation>
    </message>
    <message>
        <source>equal</source>
        <translation>uguali</translation>
    </message>
    <message>
        <source>2 and 12:</source>
        <translation>2 e 12:</translation>
    </message>
    <message>
        <source>Drawing the board…</source>
        <translation>Disegno del tabellone…</translation>
    </message>
    <message>
        <source>Show it</source>
        <translation>Mostralo</translation>
    </message>
    <message>
        <source>Keep this board</source>
        <translation>Tieni questo tabellone</translation>
    </message>
    <message>
        <source>The best so far misses: %1.</source>
        <translation>Il migliore finora manca: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n worlds tried.</source>
        <translation>
            <numerusform>%1 di %n mondo provato.</numerusform>
            <numerusform>%1 di %n mondi provati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Fit the board</source>
        <translation>Adatta il tabellone</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Mondo</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Pannelli</translation>
    </message>
    <message>
        <source>Settings text</source>
        <translation>Testo delle impostazioni</translation>
    </message>
    <message>
        <source>(as hexwright-cli settings and settings files hold it; paste one to set every control)</source>
        <translation>(come lo contengono hexwright-cli settings e i file di impostazioni; incollane uno per impostare ogni controllo)</translation>
    </message>
    <message>
        <source>Link to this world</source>
        <translation>Link a questo mondo</translation>
    </message>
    <message>
        <source>World code</source>
        <translation>Codice mondo</translation>
    </message>
    <message>
        <source>(or a link to a world)</source>
        <translation>(o un link a un mondo)</translation>
    </message>
    <message>
        <source>This link is far too long to be a Hexwright link.</source>
        <translation>Questo link è troppo lungo per essere un link di Hexwright.</translation>
    </message>
    <message>
        <source>This link is damaged: it holds a broken %-escape.</source>
        <translation>Questo link è danneggiato: contiene un escape % rotto.</translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this page reads format %2.</source>
        <translation>Questo link è stato creato da un Hexwright più recente (formato %1); questa pagina legge il formato %2.</translation>
    </message>
    <message>
        <source>The world code in this link is too long to be a world.</source>
        <translation>Il codice mondo in questo link è troppo lungo per essere un mondo.</translation>
    </message>
    <message>
        <source>The seed in this build link must be a whole number from 0 to 4294967295.</source>
        <translation>Il seme in questo link di generazione deve essere un numero intero da 0 a 4294967295.</translation>
    </message>
    <message>
        <source>The preset in this build link must be 0 to 7.</source>
        <translation>La predefinita in questo link di generazione deve essere da 0 a 7.</translation>
    </message>
    <message>
        <source>The method in this build link must be 0 to 3.</source>
        <translation>Il metodo in questo link di generazione deve essere da 0 a 3.</translation>
    </message>
    <message>
        <source>The tries in this build link must be a whole number.</source>
        <translation>I tentativi in questo link di generazione devono essere un numero intero.</translation>
    </message>
    <message>
        <source>This link holds neither a world nor a build.</source>
        <translation>Questo link non contiene né un mondo né una generazione.</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <translation>Codice QR del link</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>MANCA</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>rispettato</translation>
    </message>
    <message>
        <source>balanced: yes</source>
        <translation>equilibrato: sì</translation>
    </message>
    <message>
        <source>balanced: no</source>
        <translation>equilibrato: no</translation>
    </message>
    <message>
        <source>%1, bound</source>
        <translation>%1, limite</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (B).</source>
        <translation>Genera un nuovo mondo con queste impostazioni (B).</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>Press B to build a new world (while no text box has the focus).</source>
        <translation>Premi B per generare un nuovo mondo (quando nessuna casella di testo ha il focus).</translation>
    </message>
</context>
<context>
    <name>PoolShortage</name>
    <message numerus="yes">
        <source>The land pool is too small by %n tile(s). Either increase the number of lands in the land pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>Alla riserva di terreni manca %n esagono. Aumenta il numero di terreni nella riserva di terreni, o riduci il numero di esagoni di terra usati.</numerusform>
            <numerusform>Alla riserva di terreni mancano %n esagoni. Aumenta il numero di terreni nella riserva di terreni, o riduci il numero di esagoni di terra usati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The number pool is too small by %n chip(s). Either increase the number of numbers in the number pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>Alla riserva di numeri manca %n segnalino. Aumenta il numero di segnalini numerati nella riserva di numeri, o riduci il numero di esagoni di terra usati.</numerusform>
            <numerusform>Alla riserva di numeri mancano %n segnalini. Aumenta il numero di segnalini numerati nella riserva di numeri, o riduci il numero di esagoni di terra usati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The port pool is too small by %n piece(s). Either increase the number of ports in the port pool, or decrease the number of ports to be used.</source>
        <translation>
            <numerusform>Alla riserva di porti manca %n pezzo. Aumenta il numero di porti nella riserva di porti, o riduci il numero di porti usati.</numerusform>
            <numerusform>Alla riserva di porti mancano %n pezzi. Aumenta il numero di porti nella riserva di porti, o riduci il numero di porti usati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are not enough sea hexes to fill all of the empty spaces. Please increase the number of land tiles used by at least %n.</source>
        <translation>
            <numerusform>Non ci sono abbastanza esagoni di mare per riempire tutti i posti vuoti. Aumenta il numero di esagoni di terra usati di almeno %n.</numerusform>
            <numerusform>Non ci sono abbastanza esagoni di mare per riempire tutti i posti vuoti. Aumenta il numero di esagoni di terra usati di almeno %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>The profile %1 is larger than any profile Hexwright writes, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>Il profilo %1 è più grande di qualsiasi profilo scritto da Hexwright, quindi Hexwright parte con i suoi valori predefiniti e lo lascia com’è.</translation>
    </message>
    <message>
        <source>The profile %1 is not a file but a pipe or a device, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>Il profilo %1 non è un file ma una pipe o un dispositivo, quindi Hexwright parte con i suoi valori predefiniti e lo lascia com’è.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Random Tiles</source>
        <translation>Esagoni a caso</translation>
    </message>
    <message>
        <source>Dice Islands</source>
        <translation>Isole ai dadi</translation>
    </message>
    <message>
        <source>Terrain Generator</source>
        <translation>Generatore di rilievo</translation>
    </message>
    <message>
        <source>Rivers</source>
        <translation>Fiumi</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Immediata</translation>
    </message>
    <message>
        <source>Any Combination</source>
        <translation>Libera</translation>
    </message>
    <message>
        <source>No Red Near Other Red</source>
        <translation>Rossi separati</translation>
    </message>
    <message>
        <source>No Same or Red Adjacent</source>
        <translation>Uguali e rossi separati</translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation>Prime isole:</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>Altre isole:</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>Numero di isole:</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>Isola minima:</translation>
    </message>
    <message>
        <source>Maximum World Size</source>
        <translation>Mondo massimo</translation>
    </message>
    <message>
        <source>Sea Tiles: %1</source>
        <translation>Mare: %1</translation>
    </message>
    <message>
        <source>Land Tiles: %1</source>
        <translation>Terra: %1</translation>
    </message>
    <message>
        <source>Hill Factor: %1</source>
        <translation>Rilievo: %1</translation>
    </message>
    <message>
        <source>32 Hexes (Rectangle)</source>
        <translation>32 esagoni (rettangolo)</translation>
    </message>
    <message>
        <source>39 Hexes (Rectangle)</source>
        <translation>39 esagoni (rettangolo)</translation>
    </message>
    <message>
        <source>46 Hexes (Rectangle)</source>
        <translation>46 esagoni (rettangolo)</translation>
    </message>
    <message>
        <source>53 Hexes (Rectangle)</source>
        <translation>53 esagoni (rettangolo)</translation>
    </message>
    <message>
        <source>60 Hexes (Rectangle)</source>
        <translation>60 esagoni (rettangolo)</translation>
    </message>
    <message>
        <source>67 Hexes (Rectangle)</source>
        <translation>67 esagoni (rettangolo)</translation>
    </message>
    <message>
        <source>19 Hexes (Hexagon + Water)</source>
        <translation>19 esagoni (esagono + acqua)</translation>
    </message>
    <message>
        <source>30 Hexes (Hexagon + Water)</source>
        <translation>30 esagoni (esagono + acqua)</translation>
    </message>
    <message>
        <source>36 Hexes (Hexagon + Barbarians)</source>
        <translation>36 esagoni (esagono + barbari)</translation>
    </message>
    <message>
        <source>37 Hexes (Hexagon)</source>
        <translation>37 esagoni (esagono)</translation>
    </message>
    <message>
        <source>38 Hexes (Hexagon + Peninsula)</source>
        <translation>38 esagoni (esagono + penisola)</translation>
    </message>
    <message>
        <source>51 Hexes (Hexagon + Barbarians)</source>
        <translation>51 esagoni (esagono + barbari)</translation>
    </message>
    <message>
        <source>52 Hexes (Hexagon)</source>
        <translation>52 esagoni (esagono)</translation>
    </message>
    <message>
        <source>53 Hexes (Hexagon + Peninsula)</source>
        <translation>53 esagoni (esagono + penisola)</translation>
    </message>
</context>
<context>
    <name>ShareStrip</name>
    <message>
        <source>Scan to open this world</source>
        <translation>Scansiona per aprire questo mondo</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Share Link</source>
        <translation>Link di condivisione</translation>
    </message>
    <message>
        <source>Print a &amp;QR code of the share link</source>
        <translation>Stampa un codice &amp;QR del link</translation>
    </message>
    <message>
        <source>Print the &amp;setup sheet</source>
        <translation>Stampa la &amp;scheda di allestimento</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>È una cartella.</translation>
    </message>
</context>
<context>
    <name>WorldVerdict</name>
    <message>
        <source>not a complete world code</source>
        <translation>codice mondo incompleto</translation>
    </message>
    <message numerus="yes">
        <source>Not a finished world: %n hexes carry chips no build gives them.</source>
        <translation>
            <numerusform>Mondo non finito: %n esagono ha un segnalino che nessuna generazione gli dà.</numerusform>
            <numerusform>Mondo non finito: %n esagoni hanno segnalini che nessuna generazione dà loro.</numerusform>
        </translation>
    </message>
    <message>
        <source>not a finished world</source>
        <translation>mondo non finito</translation>
    </message>
    <message>
        <source>Not a complete world code: these are the figures of what it decoded to.</source>
        <translation>Codice mondo incompleto: queste sono le cifre di ciò che se ne è letto.</translation>
    </message>
    <message>
        <source> Rearranged: chips, tiles and harbours were moved to meet the criteria.</source>
        <translation> Riordinato: segnalini, esagoni e porti sono stati spostati per soddisfare i criteri.</translation>
    </message>
    <message>
        <source>balanced, rearranged</source>
        <translation>equilibrato, riordinato</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>equilibrato</translation>
    </message>
    <message>
        <source>Fair: every chosen criterion is met.</source>
        <translation>Equo: ogni criterio scelto è soddisfatto.</translation>
    </message>
    <message>
        <source>Not fair. Missed: %1.</source>
        <translation>Non equo. Manca: %1.</translation>
    </message>
    <message>
        <source>building...</source>
        <translation>generazione...</translation>
    </message>
    <message numerus="yes">
        <source>%n hexes of the board are empty</source>
        <translation>
            <numerusform>%n esagono del tabellone è vuoto</numerusform>
            <numerusform>%n esagoni del tabellone sono vuoti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harbours face no land</source>
        <translation>
            <numerusform>%n porto non guarda terra</numerusform>
            <numerusform>%n porti non guardano terra</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a finished world: %1. No build leaves a board so.</source>
        <translation>Mondo non finito: %1. Nessuna generazione lascia così un tabellone.</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>no world yet</source>
        <translation>ancora nessun mondo</translation>
    </message>
    <message>
        <source>No world yet: build one, or load a world code.</source>
        <translation>Ancora nessun mondo: generane uno o carica un codice mondo.</translation>
    </message>
</context>
<context>
    <name>hexwright::CAboutDlg</name>
    <message>
        <source>About Hexwright</source>
        <translation>Informazioni su Hexwright</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Sito web:</translation>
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
        <translation>Generazioni equilibrate</translation>
    </message>
    <message>
        <source>&amp;Build only balanced worlds</source>
        <translation>Genera solo mondi &amp;equilibrati</translation>
    </message>
    <message>
        <source>A balanced world has</source>
        <translation>Un mondo equilibrato ha</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>Secondo il tabellone (4 o 6)</translation>
    </message>
    <message>
        <source>&amp;Seats in the opening:</source>
        <translation>&amp;Posti nel piazzamento iniziale:</translation>
    </message>
    <message>
        <source>&amp;Rearrange the nearest world when none of the first passes</source>
        <translation>&amp;Riordina il mondo più vicino se nessuno dei primi va bene</translation>
    </message>
    <message>
        <source>&amp;Worlds to try at most:</source>
        <translation>&amp;Mondi da provare al massimo:</translation>
    </message>
    <message>
        <source>Build World tries worlds until one meets every criterion ticked below.</source>
        <translation>Genera prova mondi finché uno soddisfa ogni criterio spuntato sotto.</translation>
    </message>
    <message>
        <source>How many players take two corners each in the opening, whose seat spread is judged and whose corners the board numbers.</source>
        <translation>Quanti giocatori prendono due incroci ciascuno nel piazzamento iniziale; se ne giudica lo scarto e il tabellone ne numera gli incroci.</translation>
    </message>
    <message>
        <source>When the first worlds tried all miss, the nearest one has its chips, tiles and harbours swapped about until it passes.</source>
        <translation>Se tutti i primi mondi falliscono, nel più vicino si scambiano segnalini, esagoni e porti finché va bene.</translation>
    </message>
    <message>
        <source>The search gives up after this many worlds and shows the nearest.</source>
        <translation>La ricerca si arrende dopo questi mondi e mostra il più vicino.</translation>
    </message>
    <message>
        <source>Keep these criteria.</source>
        <translation>Tieni questi criteri.</translation>
    </message>
    <message>
        <source>Leave the criteria as they were.</source>
        <translation>Lascia i criteri com’erano.</translation>
    </message>
    <message>
        <source>No two neighbouring hexes both carry a red 6 or 8, the likeliest rolls.</source>
        <translation>Due esagoni vicini non hanno mai entrambi un 6 o un 8 rosso, i lanci più probabili.</translation>
    </message>
    <message>
        <source>No two neighbouring hexes carry the same number.</source>
        <translation>Due esagoni vicini non hanno mai lo stesso numero.</translation>
    </message>
    <message>
        <source>No 2 and 12, the rarest rolls, on neighbouring hexes.</source>
        <translation>Nessun 2 e 12, i lanci più rari, su esagoni vicini.</translation>
    </message>
    <message>
        <source>The most hexes of one terrain that touch one another in one patch.</source>
        <translation>Il maggior numero di esagoni di un terreno che si toccano in un solo blocco.</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest: the smaller, the fairer the trade.</source>
        <translation>I punti della risorsa con più punti meno quelli della risorsa con meno: più è piccolo, più equo è il commercio.</translation>
    </message>
    <message>
        <source>The pips of the three hexes that meet at the best corner, what the strongest start earns.</source>
        <translation>I punti dei tre esagoni del miglior incrocio, ciò che guadagna la partenza più forte.</translation>
    </message>
    <message>
        <source>No 2:1 harbour beside a red chip of its own resource, which would trade the likeliest income at the best rate.</source>
        <translation>Nessun porto 2:1 accanto a un segnalino rosso della sua risorsa, che scambierebbe l’entrata più probabile al tasso migliore.</translation>
    </message>
    <message>
        <source>Every corner of three land hexes earns at least this many pips, so that no inland start is worthless.</source>
        <translation>Ogni incrocio di tre esagoni di terra guadagna almeno questi punti, così nessuna partenza interna è senza valore.</translation>
    </message>
    <message>
        <source>The hexes of one resource all carry different numbers.</source>
        <translation>Gli esagoni di una risorsa hanno tutti numeri diversi.</translation>
    </message>
    <message>
        <source>The pips of the best seat&apos;s two opening corners minus the worst seat&apos;s, with the seats choosing in snake order.</source>
        <translation>I punti dei due incroci iniziali del posto migliore meno quelli del peggiore, con i posti che scelgono a serpente.</translation>
    </message>
</context>
<context>
    <name>hexwright::CConfigTabCtrl</name>
    <message>
        <source>Sets</source>
        <translation>Scatole</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>Terreni</translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation>Porti</translation>
    </message>
</context>
<context>
    <name>hexwright::CMainDlg</name>
    <message>
        <source>Looking for a balanced world...</source>
        <translation>Ricerca di un mondo equilibrato...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>It meets every criterion.</source>
        <translation>Soddisfa ogni criterio.</translation>
    </message>
    <message>
        <source>It misses: %1.</source>
        <translation>Manca: %1.</translation>
    </message>
    <message>
        <source>Stopped after %1 worlds. Show the best one found? %2</source>
        <translation>Fermato dopo %1 mondi. Mostrare il migliore trovato? %2</translation>
    </message>
    <message>
        <source>None of the %1 worlds tried meets every criterion. This one misses: %2.</source>
        <translation>Nessuno dei %1 mondi provati soddisfa ogni criterio. A questo manca: %2.</translation>
    </message>
    <message>
        <source>Halvane World Codes (*.hwc)</source>
        <translation>Codici mondo Halvane (*.hwc)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Hexwright Settings (*.hws)</source>
        <translation>Impostazioni Hexwright (*.hws)</translation>
    </message>
    <message>
        <source>Could not save the file: </source>
        <translation>Impossibile salvare il file: </translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>Ripristinare davvero tutte le impostazioni predefinite?</translation>
    </message>
    <message>
        <source>Could not open the file: </source>
        <translation>Impossibile aprire il file: </translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>No printer is available; print to a PDF file instead.</source>
        <translation>Nessuna stampante disponibile; stampa invece su un file PDF.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job.</source>
        <translation>La stampante %1 non ha accettato il lavoro.</translation>
    </message>
    <message>
        <source>Could not print the world image.
</source>
        <translation>Impossibile stampare l’immagine del mondo.
</translation>
    </message>
    <message numerus="yes">
        <source>Saving to an image requires the %1 image writer(s) of the Qt image plugins, which could not be found. You can download them with your system&apos;s Qt packages. Would you like to go to the download page now?</source>
        <translation>
            <numerusform>Salvare un’immagine richiede il modulo di scrittura %1 dei plugin immagine di Qt, che non è stato trovato. Puoi ottenerlo con i pacchetti Qt del tuo sistema. Andare ora alla pagina di download?</numerusform>
            <numerusform>Salvare un’immagine richiede i moduli di scrittura %1 dei plugin immagine di Qt, che non sono stati trovati. Puoi ottenerli con i pacchetti Qt del tuo sistema. Andare ora alla pagina di download?</numerusform>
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
        <translation>Bitmap di Windows (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save the image: </source>
        <translation>Impossibile salvare l’immagine: </translation>
    </message>
    <message>
        <source>Portable Network Graphics, 4 times larger (*.png)</source>
        <translation>Portable Network Graphics, 4 volte più grande (*.png)</translation>
    </message>
    <message>
        <source>There is no world yet: build one, or load a world code.</source>
        <translation>Non c’è ancora un mondo: generane uno o carica un codice mondo.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 values in this settings file could not be read and took their defaults.</source>
        <translation>
            <numerusform>%n dei %1 valori di questo file di impostazioni non si è potuto leggere e ha preso il predefinito.</numerusform>
            <numerusform>%n dei %1 valori di questo file di impostazioni non si sono potuti leggere e hanno preso il predefinito.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are not enough sea hexes to fill all of the empty spaces, and the land and number pools cannot give the land tiles that would take their place. Choose a smaller board, or add sets or pieces to the pools.</source>
        <translation>Non ci sono abbastanza esagoni di mare per riempire tutti i posti vuoti, e le riserve di terreni e numeri non possono dare gli esagoni di terra che li sostituirebbero. Scegli un tabellone più piccolo, o aggiungi scatole o pezzi alle riserve.</translation>
    </message>
    <message>
        <source>Set the land tiles to %1, so that the sea of the sets fills the board, and build?</source>
        <translation>Impostare la terra a %1 esagoni, perché il mare delle scatole riempia il tabellone, e generare?</translation>
    </message>
    <message>
        <source>Hexwright world</source>
        <translation>Mondo Hexwright</translation>
    </message>
</context>
<context>
    <name>hexwright::CSetupDlg</name>
    <message>
        <source>Setup Sheet</source>
        <translation>Scheda di allestimento</translation>
    </message>
    <message>
        <source>One &amp;row at a time</source>
        <translation>Una &amp;fila alla volta</translation>
    </message>
    <message>
        <source>&amp;Lay It Out</source>
        <translation>&amp;Disponi</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>Fa&amp;tto</translation>
    </message>
    <message>
        <source>Building a world...</source>
        <translation>Generazione di un mondo...</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 di %2</translation>
    </message>
</context>
<context>
    <name>hexwright::CStatisticsDlg</name>
    <message>
        <source>Seat</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Pips</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>First corner</source>
        <translation>Primo incrocio</translation>
    </message>
    <message>
        <source>Second corner</source>
        <translation>Secondo incrocio</translation>
    </message>
    <message>
        <source>World Statistics</source>
        <translation>Statistiche del mondo</translation>
    </message>
    <message>
        <source>Opening (snake order)</source>
        <translation>Piazzamento iniziale (ordine a serpente)</translation>
    </message>
    <message>
        <source>Marks on the board:</source>
        <translation>Marcatori sul tabellone:</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>incrocio migliore</translation>
    </message>
    <message>
        <source>other high corners</source>
        <translation>altri incroci alti</translation>
    </message>
    <message>
        <source>unfair harbour</source>
        <translation>porto iniquo</translation>
    </message>
    <message>
        <source>A disc&apos;s figure is the corner&apos;s value in pips, not a number chip.</source>
        <translation>La cifra di un disco è il valore dell’incrocio in punti, non un segnalino numerato.</translation>
    </message>
    <message>
        <source>Pip spread: %1</source>
        <translation>Scarto di punti: %1</translation>
    </message>
    <message>
        <source>Best corner: %1</source>
        <translation>Incrocio migliore: %1</translation>
    </message>
    <message>
        <source>Neighbouring chips: %1 red, %2 equal, %3 of 2 and 12</source>
        <translation>Segnalini vicini: %1 rossi, %2 uguali, %3 di 2 e 12</translation>
    </message>
    <message>
        <source>Unfair harbours: %1</source>
        <translation>Porti iniqui: %1</translation>
    </message>
    <message>
        <source>Seat spread: %1</source>
        <translation>Scarto tra posti: %1</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Risorsa</translation>
    </message>
    <message>
        <source>Hexes</source>
        <translation>Esagoni</translation>
    </message>
    <message>
        <source>Hexes of this terrain on the board.</source>
        <translation>Esagoni di questo terreno sul tabellone.</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>Segnalini</translation>
    </message>
    <message>
        <source>Hexes of this terrain that carry a number chip.</source>
        <translation>Esagoni di questo terreno con un segnalino numerato.</translation>
    </message>
    <message>
        <source>The dots on its chips: how many of the 36 rolls of two dice pay this resource. A 6 or 8 has 5, a 2 or 12 has 1.</source>
        <translation>I punti sui suoi segnalini: quanti dei 36 lanci di due dadi danno questa risorsa. Un 6 o un 8 ne ha 5, un 2 o un 12 ne ha 1.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rossi</translation>
    </message>
    <message>
        <source>Its chips showing a red 6 or 8, the likeliest rolls.</source>
        <translation>I suoi segnalini con un 6 o un 8 rosso, i lanci più probabili.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>The most hexes of this terrain that touch one another in one patch.</source>
        <translation>Il maggior numero di esagoni di questo terreno che si toccano in un solo blocco.</translation>
    </message>
    <message>
        <source>Share of pips</source>
        <translation>Quota di punti</translation>
    </message>
    <message>
        <source>Its pips against the resource with the most.</source>
        <translation>I suoi punti rispetto alla risorsa che ne ha di più.</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest, among those on the board: the smaller, the fairer the trade.</source>
        <translation>I punti della risorsa con più punti meno quelli della risorsa con meno, tra quelle sul tabellone: più è piccolo, più equo è il commercio.</translation>
    </message>
    <message>
        <source>A corner&apos;s value is the pips of the three hexes that meet there, what a settlement on it earns: the best corner is the strongest start.</source>
        <translation>Il valore di un incrocio sono i punti dei tre esagoni che vi si incontrano, ciò che vi guadagna una colonia: l’incrocio migliore è la partenza più forte.</translation>
    </message>
    <message>
        <source>Pairs of neighbouring hexes whose chips are both red, the same number, or a 2 and a 12.</source>
        <translation>Coppie di esagoni vicini i cui segnalini sono entrambi rossi, dello stesso numero, o un 2 e un 12.</translation>
    </message>
    <message>
        <source>2:1 harbours beside a red chip of their own resource, which trade the likeliest income at the best rate.</source>
        <translation>Porti 2:1 accanto a un segnalino rosso della propria risorsa, che scambiano l’entrata più probabile al tasso migliore.</translation>
    </message>
    <message>
        <source>(point at a seat or a corner to light it on the board)</source>
        <translation>(indica un posto o un incrocio per illuminarlo sul tabellone)</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours (point at one to light it on the board):</source>
        <translation>Incroci migliori e porti iniqui (indicane uno per illuminarlo):</translation>
    </message>
    <message>
        <source>a seat&apos;s opening corner</source>
        <translation>incrocio iniziale di un posto</translation>
    </message>
</context>
</TS>
