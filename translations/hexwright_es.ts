<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BoardPlaces</name>
    <message>
        <source>corner %1</source>
        <translation>cruce %1</translation>
    </message>
    <message>
        <source>unfair %1</source>
        <translation>injusto: %1</translation>
    </message>
</context>
<context>
    <name>ControlTips</name>
    <message>
        <source>The pieces at hand: the sets you own, and the tiles, chips and ports a build may draw from them.</source>
        <translation>El material disponible: las cajas que tienes y las losetas, fichas y puertos que una generación puede tomar de ellas.</translation>
    </message>
    <message>
        <source>Ready-made settings for common boards: choosing one sets the size, the land and sea, the ports and the pools.</source>
        <translation>Ajustes listos para tableros habituales: elegir uno fija el tamaño, la tierra y el mar, los puertos y las reservas.</translation>
    </message>
    <message>
        <source>The board&apos;s shape and size: rectangles 9 to 19 hexes wide and hexagons of several sizes, as the sets at hand allow.</source>
        <translation>Forma y tamaño del tablero: rectángulos de 9 a 19 hexágonos de ancho y hexágonos de varios tamaños, según las cajas disponibles.</translation>
    </message>
    <message>
        <source>How the board&apos;s hexes split into land and sea: left for more sea, right for more land, within what the size and the pools allow.</source>
        <translation>Reparto de las casillas entre tierra y mar: a la izquierda más mar, a la derecha más tierra, dentro de lo que permiten el tamaño y las reservas.</translation>
    </message>
    <message>
        <source>How many ports go round the coast, from none to what the port pool holds.</source>
        <translation>Cuántos puertos hay en la costa, de ninguno a todos los de la reserva de puertos.</translation>
    </message>
    <message>
        <source>How the land is laid: Random Tiles scatters it, Dice Islands grows islands of rolled sizes, Terrain Generator raises it from a height map, Rivers splits it into islands.</source>
        <translation>Cómo se coloca la tierra: Losetas al azar la dispersa, Islas de dados hace crecer islas de tamaños tirados, Generador de relieve la alza de un mapa de alturas, Ríos la divide en islas.</translation>
    </message>
    <message>
        <source>How a build is shown: Slow, Medium and Fast let you watch the world being laid, Instant shows it finished.</source>
        <translation>Cómo se muestra la generación: Lenta, Media y Rápida dejan ver cómo se coloca el mundo, Inmediata lo muestra acabado.</translation>
    </message>
    <message>
        <source>How many islands Dice Islands starts with: 1 to 6.</source>
        <translation>Con cuántas islas empieza Islas de dados: de 1 a 6.</translation>
    </message>
    <message>
        <source>The die rolled for the size of each first island: d2 to d20.</source>
        <translation>El dado que se tira para el tamaño de cada primera isla: d2 a d20.</translation>
    </message>
    <message>
        <source>A second die added to each first island&apos;s size: none, or d2 to d20.</source>
        <translation>Un segundo dado sumado al tamaño de cada primera isla: ninguno, o d2 a d20.</translation>
    </message>
    <message>
        <source>Hexes added to each first island&apos;s size: none, or 1 to 10.</source>
        <translation>Casillas sumadas al tamaño de cada primera isla: ninguna, o 1 a 10.</translation>
    </message>
    <message>
        <source>The die rolled for the size of each later island: d2 to d8.</source>
        <translation>El dado que se tira para el tamaño de cada isla siguiente: d2 a d8.</translation>
    </message>
    <message>
        <source>Hexes added to each later island&apos;s size: none, or 1 to 5.</source>
        <translation>Casillas sumadas al tamaño de cada isla siguiente: ninguna, o 1 a 5.</translation>
    </message>
    <message>
        <source>How rough the Terrain Generator&apos;s height map is, 0 to 100: low gives one smooth mass of land, high many scattered hills.</source>
        <translation>Lo accidentado del mapa de alturas del Generador de relieve, de 0 a 100: bajo da una sola tierra lisa, alto muchas colinas dispersas.</translation>
    </message>
    <message>
        <source>How many islands Rivers splits the land into: 2 to 6.</source>
        <translation>En cuántas islas divide Ríos la tierra: de 2 a 6.</translation>
    </message>
    <message>
        <source>The fewest hexes an island of Rivers may have: 1 to 20.</source>
        <translation>Las casillas mínimas de una isla de Ríos: de 1 a 20.</translation>
    </message>
    <message>
        <source>Where number chips may lie: anywhere, with no red 6 or 8 beside another, or with no equal or red numbers side by side.</source>
        <translation>Dónde pueden ir las fichas numeradas: en cualquier sitio, sin 6 u 8 rojos juntos, o sin números iguales o rojos juntos.</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (Ctrl+B).</source>
        <translation>Genera un mundo nuevo con estos ajustes (Ctrl+B).</translation>
    </message>
    <message>
        <source>The world on the board as text: copy it to share the world, or paste a code and press Load Code.</source>
        <translation>El mundo del tablero como texto: cópialo para compartir el mundo, o pega un código y pulsa Cargar código.</translation>
    </message>
    <message>
        <source>Shows the world whose code is in the box.</source>
        <translation>Muestra el mundo cuyo código está en el campo.</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 1 or 2.</source>
        <translation>Cajas básicas de esta edición: 1 o 2.</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 to 2.</source>
        <translation>Ampliaciones para 5-6 jugadores de esta edición: 0 a 2.</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 0 or 1.</source>
        <translation>Cajas básicas de esta edición: 0 o 1.</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 or 1.</source>
        <translation>Ampliaciones para 5-6 jugadores de esta edición: 0 o 1.</translation>
    </message>
    <message>
        <source>How many tiles of this terrain a build may use, from none to all the sets at hand hold.</source>
        <translation>Cuántas losetas de este terreno puede usar una generación, de ninguna a todas las de tus cajas.</translation>
    </message>
    <message>
        <source>How many chips of this number a build may use, from none to all the sets at hand hold.</source>
        <translation>Cuántas fichas de este número puede usar una generación, de ninguna a todas las de tus cajas.</translation>
    </message>
    <message>
        <source>How many ports of this kind a build may use, from none to all the sets at hand hold.</source>
        <translation>Cuántos puertos de este tipo puede usar una generación, de ninguno a todos los de tus cajas.</translation>
    </message>
</context>
<context>
    <name>CriterionWords</name>
    <message>
        <source>6 and 8 never neighbours</source>
        <translation>6 y 8 nunca vecinos</translation>
    </message>
    <message>
        <source>6 and 8 neighbours %1 (none)</source>
        <translation>6 y 8 vecinos %1 (ninguno)</translation>
    </message>
    <message>
        <source>Equal numbers never neighbours</source>
        <translation>Números iguales nunca vecinos</translation>
    </message>
    <message>
        <source>equal neighbours %1 (none)</source>
        <translation>vecinos iguales %1 (ninguno)</translation>
    </message>
    <message>
        <source>2 and 12 never neighbours</source>
        <translation>2 y 12 nunca vecinos</translation>
    </message>
    <message>
        <source>2 and 12 neighbours %1 (none)</source>
        <translation>2 y 12 vecinos %1 (ninguno)</translation>
    </message>
    <message>
        <source>Largest same-terrain group at most</source>
        <translation>Mayor grupo de un mismo terreno como máximo</translation>
    </message>
    <message>
        <source>group %1 (at most %2)</source>
        <translation>grupo %1 (máximo %2)</translation>
    </message>
    <message>
        <source>Pip spread at most</source>
        <translation>Diferencia de puntos como máximo</translation>
    </message>
    <message>
        <source>pip spread %1 (at most %2)</source>
        <translation>diferencia de puntos %1 (máximo %2)</translation>
    </message>
    <message>
        <source>Corner value at most</source>
        <translation>Valor de cruce como máximo</translation>
    </message>
    <message>
        <source>corner %1 (at most %2)</source>
        <translation>cruce %1 (máximo %2)</translation>
    </message>
    <message>
        <source>No 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation>Ningún puerto 2:1 junto al 6 u 8 de su recurso</translation>
    </message>
    <message>
        <source>unfair harbours %1 (none)</source>
        <translation>puertos injustos %1 (ninguno)</translation>
    </message>
    <message>
        <source>Every inland corner at least</source>
        <translation>Cada cruce interior como mínimo</translation>
    </message>
    <message>
        <source>inland corner %1 (at least %2)</source>
        <translation>cruce interior %1 (mínimo %2)</translation>
    </message>
    <message>
        <source>No number twice on one resource</source>
        <translation>Ningún número dos veces en un recurso</translation>
    </message>
    <message>
        <source>repeated numbers %1 (none)</source>
        <translation>números repetidos %1 (ninguno)</translation>
    </message>
    <message>
        <source>Seat spread of the opening at most</source>
        <translation>Diferencia entre puestos de la colocación inicial como máximo</translation>
    </message>
    <message>
        <source>seat spread %1 (at most %2)</source>
        <translation>diferencia entre puestos %1 (máximo %2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>misses: %1</source>
        <translation>falla: %1</translation>
    </message>
    <message>
        <source>sea</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>desert</source>
        <translation>desierto</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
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
        <translation>puerto 3:1</translation>
    </message>
    <message>
        <source>%1 2:1 harbour</source>
        <translation>puerto 2:1 de %1</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 junto a %2</translation>
    </message>
    <message>
        <source>sheep</source>
        <translation>lana</translation>
    </message>
    <message>
        <source>ore</source>
        <translation>mineral</translation>
    </message>
    <message>
        <source>wood</source>
        <translation>madera</translation>
    </message>
    <message>
        <source>clay</source>
        <translation>arcilla</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>cereal</translation>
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
        <translation>%1 (de %2)</translation>
    </message>
    <message>
        <source>Halvane Classic</source>
        <translation>Halvane Classic</translation>
    </message>
    <message>
        <source>Halvane Classic 5-6 player extension</source>
        <translation>Halvane Classic ampliación 5-6 jugadores</translation>
    </message>
    <message>
        <source>Halvane Tides</source>
        <translation>Halvane Tides</translation>
    </message>
    <message>
        <source>Halvane Tides 5-6 player extension</source>
        <translation>Halvane Tides ampliación 5-6 jugadores</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>noreste</translation>
    </message>
    <message>
        <source>east</source>
        <translation>este</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>sureste</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>suroeste</translation>
    </message>
    <message>
        <source>west</source>
        <translation>oeste</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>noroeste</translation>
    </message>
    <message>
        <source>%1 (row %2, hex %3)</source>
        <translation>%1 (fila %2, casilla %3)</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fila %1: %2</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Montaje</translation>
    </message>
    <message>
        <source>Setup: %1</source>
        <translation>Montaje: %1</translation>
    </message>
    <message>
        <source>Tiles (%1)</source>
        <translation>Losetas (%1)</translation>
    </message>
    <message>
        <source>Number chips (%1)</source>
        <translation>Fichas numeradas (%1)</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>número %1</translation>
    </message>
    <message>
        <source>Harbours (%1)</source>
        <translation>Puertos (%1)</translation>
    </message>
    <message>
        <source>Row by row, from the top, hexes from the left</source>
        <translation>Fila a fila desde arriba, casillas desde la izquierda</translation>
    </message>
    <message>
        <source>Then the harbours</source>
        <translation>Luego los puertos</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Row %1, hex %2</source>
        <translation>Fila %1, casilla %2</translation>
    </message>
    <message>
        <source>on the sea at row %1, hex %2, facing %3</source>
        <translation>en el mar en la fila %1, casilla %2, mirando al %3</translation>
    </message>
    <message>
        <source>facing %1</source>
        <translation>mirando al %1</translation>
    </message>
    <message>
        <source>equal numbers never neighbours</source>
        <translation>números iguales nunca vecinos</translation>
    </message>
    <message>
        <source>largest same-terrain group at most %1</source>
        <translation>mayor grupo de un mismo terreno como máximo %1</translation>
    </message>
    <message>
        <source>pip spread at most %1</source>
        <translation>diferencia de puntos como máximo %1</translation>
    </message>
    <message>
        <source>corner value at most %1</source>
        <translation>valor de cruce como máximo %1</translation>
    </message>
    <message>
        <source>no 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation>ningún puerto 2:1 junto al 6 u 8 de su recurso</translation>
    </message>
    <message>
        <source>every inland corner at least %1</source>
        <translation>cada cruce interior como mínimo %1</translation>
    </message>
    <message>
        <source>no number twice on one resource</source>
        <translation>ningún número dos veces en un recurso</translation>
    </message>
    <message>
        <source>seat spread at most %1</source>
        <translation>diferencia entre puestos como máximo %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this Hexwright reads format %2.</source>
        <translation>Este enlace lo hizo un Hexwright más reciente (formato %1); este Hexwright lee el formato %2.</translation>
    </message>
    <message>
        <source>This link holds no world code.</source>
        <translation>Este enlace no contiene ningún código de mundo.</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Board &amp;Settings</source>
        <translation>&amp;Tablero</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>Tierra y mar</translation>
    </message>
    <message>
        <source>Sea Tiles:</source>
        <translation>Mar:</translation>
    </message>
    <message>
        <source>Land Tiles:</source>
        <translation>Tierra:</translation>
    </message>
    <message>
        <source>Ports:</source>
        <translation>Puertos:</translation>
    </message>
    <message>
        <source>Build S&amp;ettings:</source>
        <translation>&amp;Generación:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Método:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Ritmo:</translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation>Primeras islas:</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>Otras islas:</translation>
    </message>
    <message>
        <source>Hill Factor:</source>
        <translation>Relieve:</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>Número de islas:</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>Isla mínima:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Números:</translation>
    </message>
    <message>
        <source>&amp;Build World</source>
        <translation>Ge&amp;nerar</translation>
    </message>
    <message>
        <source>&amp;World Code:</source>
        <translation>Có&amp;digo:</translation>
    </message>
    <message>
        <source>&amp;Load Code</source>
        <translation>&amp;Cargar código</translation>
    </message>
    <message>
        <source>Preset &amp;Configurations:</source>
        <translation>&amp;Predefinidos:</translation>
    </message>
    <message>
        <source>Pastures:</source>
        <translation>Pastos:</translation>
    </message>
    <message>
        <source>Mountains:</source>
        <translation>Montañas:</translation>
    </message>
    <message>
        <source>Forests:</source>
        <translation>Bosques:</translation>
    </message>
    <message>
        <source>Hills:</source>
        <translation>Colinas:</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>Campos:</translation>
    </message>
    <message>
        <source>Goldmines:</source>
        <translation>Oro:</translation>
    </message>
    <message>
        <source>Deserts:</source>
        <translation>Desiertos:</translation>
    </message>
    <message>
        <source>Sheep:</source>
        <translation>Lana:</translation>
    </message>
    <message>
        <source>Ore:</source>
        <translation>Mineral:</translation>
    </message>
    <message>
        <source>Wood:</source>
        <translation>Madera:</translation>
    </message>
    <message>
        <source>Clay:</source>
        <translation>Arcilla:</translation>
    </message>
    <message>
        <source>Wheat:</source>
        <translation>Cereal:</translation>
    </message>
    <message>
        <source>Base Game:</source>
        <translation>Básico:</translation>
    </message>
    <message>
        <source>5-6 Player:</source>
        <translation>5-6 jug.:</translation>
    </message>
    <message>
        <source>L&amp;oad World Code...	Ctrl+O</source>
        <translation>&amp;Abrir código de mundo...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save World Code...	Ctrl+S</source>
        <translation>&amp;Guardar código de mundo...	Ctrl+S</translation>
    </message>
    <message>
        <source>Save World &amp;Image...	Ctrl+I</source>
        <translation>Guardar &amp;imagen del mundo...	Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Print World Image...	Ctrl+P</source>
        <translation>Im&amp;primir imagen del mundo...	Ctrl+P</translation>
    </message>
    <message>
        <source>Copy Share &amp;Link	Ctrl+L</source>
        <translation>Copiar en&amp;lace	Ctrl+L</translation>
    </message>
    <message>
        <source>Loa&amp;d Settings...</source>
        <translation>&amp;Cargar ajustes...</translation>
    </message>
    <message>
        <source>S&amp;ave Settings...</source>
        <translation>Guardar a&amp;justes...</translation>
    </message>
    <message>
        <source>&amp;Reset Settings</source>
        <translation>&amp;Restablecer ajustes</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Hide Configuration and Settings	Ctrl+H</source>
        <translation>&amp;Ocultar configuración y ajustes	Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Build World	Ctrl+B</source>
        <translation>Ge&amp;nerar mundo	Ctrl+B</translation>
    </message>
    <message>
        <source>Bac&amp;k	Alt+Left</source>
        <translation>A&amp;trás	Alt+Left</translation>
    </message>
    <message>
        <source>&amp;Forward	Alt+Right</source>
        <translation>A&amp;delante	Alt+Right</translation>
    </message>
    <message>
        <source>Ba&amp;lanced Builds...</source>
        <translation>Generaciones &amp;equilibradas...</translation>
    </message>
    <message>
        <source>World S&amp;tatistics	Ctrl+T</source>
        <translation>E&amp;stadísticas del mundo	Ctrl+T</translation>
    </message>
    <message>
        <source>Show Balance &amp;Marks	Ctrl+M</source>
        <translation>Mostrar &amp;marcas de equilibrio	Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Set&amp;up Sheet	Ctrl+U</source>
        <translation>Ho&amp;ja de montaje	Ctrl+U</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>No hay ninguna imagen que guardar.</translation>
    </message>
    <message>
        <source>There is not enough memory to encode the picture.</source>
        <translation>No hay memoria suficiente para codificar la imagen.</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>No se pudo empezar el PDF.</translation>
    </message>
    <message>
        <source>The share link is too long for a QR code.</source>
        <translation>El enlace para compartir es demasiado largo para un código QR.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>best corners (yellow: most pips)</source>
        <translation>mejores cruces (amarillo: más puntos)</translation>
    </message>
    <message>
        <source>seats&apos; openings</source>
        <translation>colocación inicial de los puestos</translation>
    </message>
    <message>
        <source>unfair 2:1 harbour</source>
        <translation>puerto 2:1 injusto</translation>
    </message>
    <message>
        <source>seats (snake order, two corners each)</source>
        <translation>puestos (orden en serpiente, dos cruces cada uno)</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours:</source>
        <translation>Mejores cruces y puertos injustos:</translation>
    </message>
    <message>
        <source>Board picture</source>
        <translation>Imagen del tablero</translation>
    </message>
    <message>
        <source>The world&apos;s board</source>
        <translation>El tablero del mundo</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Esta pantalla</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>As the system sets them</source>
        <translation>Como el sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Keep the screen on while a board is shown</source>
        <translation>Mantener la pantalla encendida mientras se ve un tablero</translation>
    </message>
    <message>
        <source>The board in words</source>
        <translation>El tablero en palabras</translation>
    </message>
    <message>
        <source>World built.</source>
        <translation>Mundo generado.</translation>
    </message>
    <message>
        <source>World built: balanced.</source>
        <translation>Mundo generado: equilibrado.</translation>
    </message>
    <message>
        <source>World built: not balanced; it misses: %1.</source>
        <translation>Mundo generado: no equilibrado; falla: %1.</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Build World</source>
        <translation>Generar mundo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Seed and balance</source>
        <translation>Semilla y equilibrio</translation>
    </message>
    <message>
        <source>Balanced builds</source>
        <translation>Generaciones equilibradas</translation>
    </message>
    <message>
        <source>A balanced world meets</source>
        <translation>Un mundo equilibrado cumple</translation>
    </message>
    <message>
        <source>Worlds to try at most</source>
        <translation>Mundos a probar como máximo</translation>
    </message>
    <message>
        <source>Seats in the opening</source>
        <translation>Puestos en la colocación inicial</translation>
    </message>
    <message>
        <source>Rearrange a near miss until it passes</source>
        <translation>Reordenar un mundo casi válido hasta que valga</translation>
    </message>
    <message>
        <source>Settings text and files</source>
        <translation>Texto de ajustes y archivos</translation>
    </message>
    <message>
        <source>Save Settings…</source>
        <translation>Guardar ajustes…</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Abrir ajustes…</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source>Show balance marks on the board</source>
        <translation>Mostrar marcas de equilibrio en el tablero</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save World Code…</source>
        <translation>Guardar código de mundo…</translation>
    </message>
    <message>
        <source>Open File…</source>
        <translation>Abrir archivo…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>as on this screen</source>
        <translation>como en esta pantalla</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Initial islands, die</source>
        <translation>Primeras islas, dado</translation>
    </message>
    <message>
        <source>Initial islands, extra die</source>
        <translation>Primeras islas, segundo dado</translation>
    </message>
    <message>
        <source>Initial islands, bonus</source>
        <translation>Primeras islas, extra</translation>
    </message>
    <message>
        <source>Remaining islands, bonus</source>
        <translation>Otras islas, extra</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>¿Seguro que quieres restablecer todos los ajustes?</translation>
    </message>
    <message>
        <source>This text is %1 characters long; a world code or link is never longer than %2.</source>
        <translation>Este texto tiene %1 caracteres; un código de mundo o un enlace nunca pasa de %2.</translation>
    </message>
    <message>
        <source>This world code is damaged or incomplete: it ends before the world does, or holds values no world has. Check that the whole link was copied.</source>
        <translation>Este código de mundo está dañado o incompleto: termina antes que el mundo o tiene valores que ningún mundo tiene. Comprueba que se copió el enlace entero.</translation>
    </message>
    <message>
        <source>Building…</source>
        <translation>Generando…</translation>
    </message>
    <message>
        <source>Stopped; the board shown is as it was.</source>
        <translation>Detenido; el tablero mostrado sigue como estaba.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295, or empty.</source>
        <translation>La semilla debe ser un número entero de 0 a 4294967295, o vacía.</translation>
    </message>
    <message>
        <source>Seed %1. The link to build it again: %2</source>
        <translation>Semilla %1. El enlace para generarlo de nuevo: %2</translation>
    </message>
    <message>
        <source>Built from the link&apos;s settings and seed; the link below opens this very world.</source>
        <translation>Generado con los ajustes y la semilla del enlace; el enlace de abajo abre este mismo mundo.</translation>
    </message>
    <message>
        <source>This settings text is %1 characters long; a settings text is never longer than %2.</source>
        <translation>Este texto de ajustes tiene %1 caracteres; un texto de ajustes nunca pasa de %2.</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>Según el tablero (4 o 6)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>As the browser sets it</source>
        <translation>Como el navegador</translation>
    </message>
    <message>
        <source>Preset Configurations</source>
        <translation>Predefinidos</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>Board Settings</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>Tierra y mar</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Puertos</translation>
    </message>
    <message>
        <source>Build Settings</source>
        <translation>Generación</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Halvane Classic, base game</source>
        <translation>Halvane Classic, básico</translation>
    </message>
    <message>
        <source>Halvane Classic, 5-6 players</source>
        <translation>Halvane Classic, 5-6 jugadores</translation>
    </message>
    <message>
        <source>Halvane Tides, base game</source>
        <translation>Halvane Tides, básico</translation>
    </message>
    <message>
        <source>Halvane Tides, 5-6 players</source>
        <translation>Halvane Tides, 5-6 jugadores</translation>
    </message>
    <message>
        <source>Halvane Keeps, base game</source>
        <translation>Halvane Keeps, básico</translation>
    </message>
    <message>
        <source>Halvane Keeps, 5-6 players</source>
        <translation>Halvane Keeps, 5-6 jugadores</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>Reserva de terreno</translation>
    </message>
    <message>
        <source>Pastures</source>
        <translation>Pastos</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Montañas</translation>
    </message>
    <message>
        <source>Forests</source>
        <translation>Bosques</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>Colinas</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Goldmines</source>
        <translation>Minas de oro</translation>
    </message>
    <message>
        <source>Deserts</source>
        <translation>Desiertos</translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation>Reserva de fichas</translation>
    </message>
    <message>
        <source>Chips 2</source>
        <translation>Fichas 2</translation>
    </message>
    <message>
        <source>Chips 3</source>
        <translation>Fichas 3</translation>
    </message>
    <message>
        <source>Chips 4</source>
        <translation>Fichas 4</translation>
    </message>
    <message>
        <source>Chips 5</source>
        <translation>Fichas 5</translation>
    </message>
    <message>
        <source>Chips 6</source>
        <translation>Fichas 6</translation>
    </message>
    <message>
        <source>Chips 8</source>
        <translation>Fichas 8</translation>
    </message>
    <message>
        <source>Chips 9</source>
        <translation>Fichas 9</translation>
    </message>
    <message>
        <source>Chips 10</source>
        <translation>Fichas 10</translation>
    </message>
    <message>
        <source>Chips 11</source>
        <translation>Fichas 11</translation>
    </message>
    <message>
        <source>Chips 12</source>
        <translation>Fichas 12</translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation>Reserva de puertos</translation>
    </message>
    <message>
        <source>Sheep ports</source>
        <translation>Puertos de lana</translation>
    </message>
    <message>
        <source>Ore ports</source>
        <translation>Puertos de mineral</translation>
    </message>
    <message>
        <source>Wood ports</source>
        <translation>Puertos de madera</translation>
    </message>
    <message>
        <source>Clay ports</source>
        <translation>Puertos de arcilla</translation>
    </message>
    <message>
        <source>Wheat ports</source>
        <translation>Puertos de cereal</translation>
    </message>
    <message>
        <source>3:1 ports</source>
        <translation>Puertos 3:1</translation>
    </message>
    <message>
        <source>It read: “%1”</source>
        <translation>Decía: «%1»</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>(empty: a new one each build)</source>
        <translation>(vacía: una nueva en cada generación)</translation>
    </message>
    <message>
        <source>random</source>
        <translation>al azar</translation>
    </message>
    <message>
        <source>Works offline once loaded. No cookies, no tracking: the world lives in the link.</source>
        <translation>Funciona sin conexión una vez cargado. Sin cookies ni rastreo: el mundo vive en el enlace.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Montaje</translation>
    </message>
    <message>
        <source>Lay it out</source>
        <translation>Colocar</translation>
    </message>
    <message>
        <source>One row at a time</source>
        <translation>Una fila cada vez</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>None of the link&apos;s settings could be read, so the default settings were used with its seed; the link below opens this very world.</source>
        <translation>No se pudo leer ningún ajuste del enlace, así que se usaron los ajustes por defecto con su semilla; el enlace de abajo abre este mismo mundo.</translation>
    </message>
    <message>
        <source>Balanced: meets every chosen criterion.</source>
        <translation>Equilibrado: cumple cada criterio elegido.</translation>
    </message>
    <message numerus="yes">
        <source>Not balanced: misses %1 of %n criteria.</source>
        <translation>
            <numerusform>No equilibrado: falla %1 de %n criterio.</numerusform>
            <numerusform>No equilibrado: falla %1 de %n criterios.</numerusform>
        </translation>
    </message>
    <message>
        <source>seat</source>
        <translation>puesto</translation>
    </message>
    <message>
        <source>pips</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>corners</source>
        <translation>cruces</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>recurso</translation>
    </message>
    <message>
        <source>hexes</source>
        <translation>casillas</translation>
    </message>
    <message>
        <source>chips</source>
        <translation>fichas</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojas</translation>
    </message>
    <message>
        <source>group</source>
        <translation>grupo</translation>
    </message>
    <message>
        <source>pip spread</source>
        <translation>diferencia de puntos</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>mejor cruce</translation>
    </message>
    <message>
        <source>least inland corner</source>
        <translation>cruce interior más débil</translation>
    </message>
    <message>
        <source>numbers repeated on a resource</source>
        <translation>números repetidos en un recurso</translation>
    </message>
    <message>
        <source>seat spread</source>
        <translation>diferencia entre puestos</translation>
    </message>
    <message>
        <source>neighbouring chips</source>
        <translation>fichas vecinas</translation>
    </message>
    <message>
        <source>unfair harbours</source>
        <translation>puertos injustos</translation>
    </message>
    <message>
        <source>equal</source>
        <translation>iguales</translation>
    </message>
    <message>
        <source>2 and 12:</source>
        <translation>2 y 12:</translation>
    </message>
    <message>
        <source>Drawing the board…</source>
        <translation>Dibujando el tablero…</translation>
    </message>
    <message>
        <source>Show it</source>
        <translation>Mostrarlo</translation>
    </message>
    <message>
        <source>Keep this board</source>
        <translation>Mantener este tablero</translation>
    </message>
    <message>
        <source>The best so far misses: %1.</source>
        <translation>El mejor hasta ahora falla: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n worlds tried.</source>
        <translation>
            <numerusform>%1 de %n mundo probado.</numerusform>
            <numerusform>%1 de %n mundos probados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Fit the board</source>
        <translation>Ajustar el tablero</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Paneles</translation>
    </message>
    <message>
        <source>Settings text</source>
        <translation>Texto de ajustes</translation>
    </message>
    <message>
        <source>(as hexwright-cli settings and settings files hold it; paste one to set every control)</source>
        <translation>(como lo guardan hexwright-cli settings y los archivos de ajustes; pega uno para fijar cada control)</translation>
    </message>
    <message>
        <source>Link to this world</source>
        <translation>Enlace a este mundo</translation>
    </message>
    <message>
        <source>World code</source>
        <translation>Código de mundo</translation>
    </message>
    <message>
        <source>(or a link to a world)</source>
        <translation>(o un enlace a un mundo)</translation>
    </message>
    <message>
        <source>This link is far too long to be a Hexwright link.</source>
        <translation>Este enlace es demasiado largo para ser un enlace de Hexwright.</translation>
    </message>
    <message>
        <source>This link is damaged: it holds a broken %-escape.</source>
        <translation>Este enlace está dañado: contiene un escape % roto.</translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this page reads format %2.</source>
        <translation>Este enlace lo hizo un Hexwright más reciente (formato %1); esta página lee el formato %2.</translation>
    </message>
    <message>
        <source>The world code in this link is too long to be a world.</source>
        <translation>El código de mundo de este enlace es demasiado largo para ser un mundo.</translation>
    </message>
    <message>
        <source>The seed in this build link must be a whole number from 0 to 4294967295.</source>
        <translation>La semilla de este enlace de generación debe ser un número entero de 0 a 4294967295.</translation>
    </message>
    <message>
        <source>The preset in this build link must be 0 to 7.</source>
        <translation>El predefinido de este enlace de generación debe ser de 0 a 7.</translation>
    </message>
    <message>
        <source>The method in this build link must be 0 to 3.</source>
        <translation>El método de este enlace de generación debe ser de 0 a 3.</translation>
    </message>
    <message>
        <source>The tries in this build link must be a whole number.</source>
        <translation>Los intentos de este enlace de generación deben ser un número entero.</translation>
    </message>
    <message>
        <source>This link holds neither a world nor a build.</source>
        <translation>Este enlace no contiene ni un mundo ni una generación.</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <translation>Código QR del enlace</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>FALLA</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>cumple</translation>
    </message>
    <message>
        <source>balanced: yes</source>
        <translation>equilibrado: sí</translation>
    </message>
    <message>
        <source>balanced: no</source>
        <translation>equilibrado: no</translation>
    </message>
    <message>
        <source>%1, bound</source>
        <translation>%1, límite</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (B).</source>
        <translation>Genera un mundo nuevo con estos ajustes (B).</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>Press B to build a new world (while no text box has the focus).</source>
        <translation>Pulsa B para generar un mundo nuevo (mientras ningún cuadro de texto tenga el foco).</translation>
    </message>
</context>
<context>
    <name>PoolShortage</name>
    <message numerus="yes">
        <source>The land pool is too small by %n tile(s). Either increase the number of lands in the land pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>A la reserva de terreno le falta %n loseta. Aumenta el número de terrenos de la reserva de terreno, o reduce el número de losetas de tierra usadas.</numerusform>
            <numerusform>A la reserva de terreno le faltan %n losetas. Aumenta el número de terrenos de la reserva de terreno, o reduce el número de losetas de tierra usadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The number pool is too small by %n chip(s). Either increase the number of numbers in the number pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>A la reserva de fichas le falta %n ficha. Aumenta el número de fichas numeradas de la reserva de fichas, o reduce el número de losetas de tierra usadas.</numerusform>
            <numerusform>A la reserva de fichas le faltan %n fichas. Aumenta el número de fichas numeradas de la reserva de fichas, o reduce el número de losetas de tierra usadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The port pool is too small by %n piece(s). Either increase the number of ports in the port pool, or decrease the number of ports to be used.</source>
        <translation>
            <numerusform>A la reserva de puertos le falta %n pieza. Aumenta el número de puertos de la reserva de puertos, o reduce el número de puertos usados.</numerusform>
            <numerusform>A la reserva de puertos le faltan %n piezas. Aumenta el número de puertos de la reserva de puertos, o reduce el número de puertos usados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are not enough sea hexes to fill all of the empty spaces. Please increase the number of land tiles used by at least %n.</source>
        <translation>
            <numerusform>No hay suficientes casillas de mar para llenar todos los huecos. Aumenta el número de losetas de tierra usadas en al menos %n.</numerusform>
            <numerusform>No hay suficientes casillas de mar para llenar todos los huecos. Aumenta el número de losetas de tierra usadas en al menos %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>The profile %1 is larger than any profile Hexwright writes, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>El perfil %1 es mayor que cualquier perfil que escribe Hexwright, así que Hexwright arranca con sus valores por defecto y lo deja como está.</translation>
    </message>
    <message>
        <source>The profile %1 is not a file but a pipe or a device, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>El perfil %1 no es un archivo sino una tubería o un dispositivo, así que Hexwright arranca con sus valores por defecto y lo deja como está.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Random Tiles</source>
        <translation>Losetas al azar</translation>
    </message>
    <message>
        <source>Dice Islands</source>
        <translation>Islas de dados</translation>
    </message>
    <message>
        <source>Terrain Generator</source>
        <translation>Generador de relieve</translation>
    </message>
    <message>
        <source>Rivers</source>
        <translation>Ríos</translation>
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
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Inmediata</translation>
    </message>
    <message>
        <source>Any Combination</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>No Red Near Other Red</source>
        <translation>Rojos separados</translation>
    </message>
    <message>
        <source>No Same or Red Adjacent</source>
        <translation>Iguales y rojos separados</translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation>Primeras islas:</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>Otras islas:</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>Número de islas:</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>Isla mínima:</translation>
    </message>
    <message>
        <source>Maximum World Size</source>
        <translation>Mundo máximo</translation>
    </message>
    <message>
        <source>Sea Tiles: %1</source>
        <translation>Mar: %1</translation>
    </message>
    <message>
        <source>Land Tiles: %1</source>
        <translation>Tierra: %1</translation>
    </message>
    <message>
        <source>Hill Factor: %1</source>
        <translation>Relieve: %1</translation>
    </message>
    <message>
        <source>32 Hexes (Rectangle)</source>
        <translation>32 casillas (rectángulo)</translation>
    </message>
    <message>
        <source>39 Hexes (Rectangle)</source>
        <translation>39 casillas (rectángulo)</translation>
    </message>
    <message>
        <source>46 Hexes (Rectangle)</source>
        <translation>46 casillas (rectángulo)</translation>
    </message>
    <message>
        <source>53 Hexes (Rectangle)</source>
        <translation>53 casillas (rectángulo)</translation>
    </message>
    <message>
        <source>60 Hexes (Rectangle)</source>
        <translation>60 casillas (rectángulo)</translation>
    </message>
    <message>
        <source>67 Hexes (Rectangle)</source>
        <translation>67 casillas (rectángulo)</translation>
    </message>
    <message>
        <source>19 Hexes (Hexagon + Water)</source>
        <translation>19 casillas (hexágono + agua)</translation>
    </message>
    <message>
        <source>30 Hexes (Hexagon + Water)</source>
        <translation>30 casillas (hexágono + agua)</translation>
    </message>
    <message>
        <source>36 Hexes (Hexagon + Barbarians)</source>
        <translation>36 casillas (hexágono + bárbaros)</translation>
    </message>
    <message>
        <source>37 Hexes (Hexagon)</source>
        <translation>37 casillas (hexágono)</translation>
    </message>
    <message>
        <source>38 Hexes (Hexagon + Peninsula)</source>
        <translation>38 casillas (hexágono + península)</translation>
    </message>
    <message>
        <source>51 Hexes (Hexagon + Barbarians)</source>
        <translation>51 casillas (hexágono + bárbaros)</translation>
    </message>
    <message>
        <source>52 Hexes (Hexagon)</source>
        <translation>52 casillas (hexágono)</translation>
    </message>
    <message>
        <source>53 Hexes (Hexagon + Peninsula)</source>
        <translation>53 casillas (hexágono + península)</translation>
    </message>
</context>
<context>
    <name>ShareStrip</name>
    <message>
        <source>Scan to open this world</source>
        <translation>Escanea para abrir este mundo</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Share Link</source>
        <translation>Enlace para compartir</translation>
    </message>
    <message>
        <source>Print a &amp;QR code of the share link</source>
        <translation>Imprimir un código &amp;QR del enlace</translation>
    </message>
    <message>
        <source>Print the &amp;setup sheet</source>
        <translation>Imprimir la &amp;hoja de montaje</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
</context>
<context>
    <name>WorldVerdict</name>
    <message>
        <source>not a complete world code</source>
        <translation>código de mundo incompleto</translation>
    </message>
    <message numerus="yes">
        <source>Not a finished world: %n hexes carry chips no build gives them.</source>
        <translation>
            <numerusform>Mundo sin terminar: %n casilla lleva una ficha que ninguna generación le da.</numerusform>
            <numerusform>Mundo sin terminar: %n casillas llevan fichas que ninguna generación les da.</numerusform>
        </translation>
    </message>
    <message>
        <source>not a finished world</source>
        <translation>mundo sin terminar</translation>
    </message>
    <message>
        <source>Not a complete world code: these are the figures of what it decoded to.</source>
        <translation>Código de mundo incompleto: estas son las cifras de lo que se leyó.</translation>
    </message>
    <message>
        <source> Rearranged: chips, tiles and harbours were moved to meet the criteria.</source>
        <translation> Reordenado: se movieron fichas, losetas y puertos para cumplir los criterios.</translation>
    </message>
    <message>
        <source>balanced, rearranged</source>
        <translation>equilibrado, reordenado</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>equilibrado</translation>
    </message>
    <message>
        <source>Fair: every chosen criterion is met.</source>
        <translation>Justo: se cumple cada criterio elegido.</translation>
    </message>
    <message>
        <source>Not fair. Missed: %1.</source>
        <translation>No es justo. Falla: %1.</translation>
    </message>
    <message>
        <source>building...</source>
        <translation>generando...</translation>
    </message>
    <message numerus="yes">
        <source>%n hexes of the board are empty</source>
        <translation>
            <numerusform>%n casilla del tablero está vacía</numerusform>
            <numerusform>%n casillas del tablero están vacías</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harbours face no land</source>
        <translation>
            <numerusform>%n puerto no da a tierra</numerusform>
            <numerusform>%n puertos no dan a tierra</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a finished world: %1. No build leaves a board so.</source>
        <translation>Mundo sin terminar: %1. Ninguna generación deja así un tablero.</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>no world yet</source>
        <translation>aún no hay mundo</translation>
    </message>
    <message>
        <source>No world yet: build one, or load a world code.</source>
        <translation>Aún no hay mundo: genera uno o carga un código de mundo.</translation>
    </message>
</context>
<context>
    <name>hexwright::CAboutDlg</name>
    <message>
        <source>About Hexwright</source>
        <translation>Acerca de Hexwright</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>hexwright::CBalanceDlg</name>
    <message>
        <source>Balanced Builds</source>
        <translation>Generaciones equilibradas</translation>
    </message>
    <message>
        <source>&amp;Build only balanced worlds</source>
        <translation>Generar solo mundos &amp;equilibrados</translation>
    </message>
    <message>
        <source>A balanced world has</source>
        <translation>Un mundo equilibrado tiene</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>Según el tablero (4 o 6)</translation>
    </message>
    <message>
        <source>&amp;Seats in the opening:</source>
        <translation>&amp;Puestos en la colocación inicial:</translation>
    </message>
    <message>
        <source>&amp;Rearrange the nearest world when none of the first passes</source>
        <translation>&amp;Reordenar el mundo más cercano si ninguno de los primeros vale</translation>
    </message>
    <message>
        <source>&amp;Worlds to try at most:</source>
        <translation>&amp;Mundos a probar como máximo:</translation>
    </message>
    <message>
        <source>Build World tries worlds until one meets every criterion ticked below.</source>
        <translation>Generar prueba mundos hasta que uno cumpla cada criterio marcado abajo.</translation>
    </message>
    <message>
        <source>How many players take two corners each in the opening, whose seat spread is judged and whose corners the board numbers.</source>
        <translation>Cuántos jugadores toman dos cruces cada uno en la colocación inicial; se juzga su diferencia y el tablero numera sus cruces.</translation>
    </message>
    <message>
        <source>When the first worlds tried all miss, the nearest one has its chips, tiles and harbours swapped about until it passes.</source>
        <translation>Si todos los primeros mundos fallan, en el más cercano se intercambian fichas, losetas y puertos hasta que valga.</translation>
    </message>
    <message>
        <source>The search gives up after this many worlds and shows the nearest.</source>
        <translation>La búsqueda se rinde tras estos mundos y muestra el más cercano.</translation>
    </message>
    <message>
        <source>Keep these criteria.</source>
        <translation>Conservar estos criterios.</translation>
    </message>
    <message>
        <source>Leave the criteria as they were.</source>
        <translation>Dejar los criterios como estaban.</translation>
    </message>
    <message>
        <source>No two neighbouring hexes both carry a red 6 or 8, the likeliest rolls.</source>
        <translation>Dos casillas vecinas nunca llevan ambas un 6 u 8 rojo, las tiradas más probables.</translation>
    </message>
    <message>
        <source>No two neighbouring hexes carry the same number.</source>
        <translation>Dos casillas vecinas nunca llevan el mismo número.</translation>
    </message>
    <message>
        <source>No 2 and 12, the rarest rolls, on neighbouring hexes.</source>
        <translation>Ningún 2 y 12, las tiradas más raras, en casillas vecinas.</translation>
    </message>
    <message>
        <source>The most hexes of one terrain that touch one another in one patch.</source>
        <translation>El mayor número de casillas de un terreno que se tocan en un solo bloque.</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest: the smaller, the fairer the trade.</source>
        <translation>Los puntos del recurso con más menos los del que menos tiene: cuanto menor, más justo el comercio.</translation>
    </message>
    <message>
        <source>The pips of the three hexes that meet at the best corner, what the strongest start earns.</source>
        <translation>Los puntos de las tres casillas del mejor cruce, lo que gana el comienzo más fuerte.</translation>
    </message>
    <message>
        <source>No 2:1 harbour beside a red chip of its own resource, which would trade the likeliest income at the best rate.</source>
        <translation>Ningún puerto 2:1 junto a una ficha roja de su recurso, que cambiaría el ingreso más probable al mejor precio.</translation>
    </message>
    <message>
        <source>Every corner of three land hexes earns at least this many pips, so that no inland start is worthless.</source>
        <translation>Cada cruce de tres casillas de tierra gana al menos estos puntos, para que ningún comienzo interior no valga nada.</translation>
    </message>
    <message>
        <source>The hexes of one resource all carry different numbers.</source>
        <translation>Las casillas de un recurso llevan todas números distintos.</translation>
    </message>
    <message>
        <source>The pips of the best seat&apos;s two opening corners minus the worst seat&apos;s, with the seats choosing in snake order.</source>
        <translation>Los puntos de los dos cruces iniciales del mejor puesto menos los del peor, eligiendo los puestos en serpiente.</translation>
    </message>
</context>
<context>
    <name>hexwright::CConfigTabCtrl</name>
    <message>
        <source>Sets</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>Terreno</translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation>Puertos</translation>
    </message>
</context>
<context>
    <name>hexwright::CMainDlg</name>
    <message>
        <source>Looking for a balanced world...</source>
        <translation>Buscando un mundo equilibrado...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>It meets every criterion.</source>
        <translation>Cumple cada criterio.</translation>
    </message>
    <message>
        <source>It misses: %1.</source>
        <translation>Falla: %1.</translation>
    </message>
    <message>
        <source>Stopped after %1 worlds. Show the best one found? %2</source>
        <translation>Detenido tras %1 mundos. ¿Mostrar el mejor encontrado? %2</translation>
    </message>
    <message>
        <source>None of the %1 worlds tried meets every criterion. This one misses: %2.</source>
        <translation>Ninguno de los %1 mundos probados cumple todos los criterios. Este falla: %2.</translation>
    </message>
    <message>
        <source>Halvane World Codes (*.hwc)</source>
        <translation>Códigos de mundo Halvane (*.hwc)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Hexwright Settings (*.hws)</source>
        <translation>Ajustes de Hexwright (*.hws)</translation>
    </message>
    <message>
        <source>Could not save the file: </source>
        <translation>No se pudo guardar el archivo: </translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>¿Seguro que quieres restablecer todos los ajustes?</translation>
    </message>
    <message>
        <source>Could not open the file: </source>
        <translation>No se pudo abrir el archivo: </translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>No printer is available; print to a PDF file instead.</source>
        <translation>No hay impresora; imprime en un archivo PDF.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job.</source>
        <translation>La impresora %1 no aceptó el trabajo.</translation>
    </message>
    <message>
        <source>Could not print the world image.
</source>
        <translation>No se pudo imprimir la imagen del mundo.
</translation>
    </message>
    <message numerus="yes">
        <source>Saving to an image requires the %1 image writer(s) of the Qt image plugins, which could not be found. You can download them with your system&apos;s Qt packages. Would you like to go to the download page now?</source>
        <translation>
            <numerusform>Guardar como imagen requiere el módulo de escritura %1 de los complementos de imagen de Qt, que no se encontró. Puedes obtenerlo con los paquetes de Qt de tu sistema. ¿Ir ahora a la página de descarga?</numerusform>
            <numerusform>Guardar como imagen requiere los módulos de escritura %1 de los complementos de imagen de Qt, que no se encontraron. Puedes obtenerlos con los paquetes de Qt de tu sistema. ¿Ir ahora a la página de descarga?</numerusform>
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
        <translation>Mapa de bits de Windows (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save the image: </source>
        <translation>No se pudo guardar la imagen: </translation>
    </message>
    <message>
        <source>Portable Network Graphics, 4 times larger (*.png)</source>
        <translation>Portable Network Graphics, 4 veces mayor (*.png)</translation>
    </message>
    <message>
        <source>There is no world yet: build one, or load a world code.</source>
        <translation>Aún no hay mundo: genera uno o carga un código de mundo.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 values in this settings file could not be read and took their defaults.</source>
        <translation>
            <numerusform>%n de los %1 valores de este archivo de ajustes no se pudo leer y tomó su valor por defecto.</numerusform>
            <numerusform>%n de los %1 valores de este archivo de ajustes no se pudieron leer y tomaron su valor por defecto.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are not enough sea hexes to fill all of the empty spaces, and the land and number pools cannot give the land tiles that would take their place. Choose a smaller board, or add sets or pieces to the pools.</source>
        <translation>No hay suficientes casillas de mar para llenar todos los huecos, y las reservas de terreno y de fichas no pueden dar las losetas de tierra que los ocuparían. Elige un tablero más pequeño, o añade cajas o piezas a las reservas.</translation>
    </message>
    <message>
        <source>Set the land tiles to %1, so that the sea of the sets fills the board, and build?</source>
        <translation>¿Poner la tierra en %1 losetas, para que el mar de tus cajas llene el tablero, y generar?</translation>
    </message>
    <message>
        <source>Hexwright world</source>
        <translation>Mundo de Hexwright</translation>
    </message>
</context>
<context>
    <name>hexwright::CSetupDlg</name>
    <message>
        <source>Setup Sheet</source>
        <translation>Hoja de montaje</translation>
    </message>
    <message>
        <source>One &amp;row at a time</source>
        <translation>Una &amp;fila cada vez</translation>
    </message>
    <message>
        <source>&amp;Lay It Out</source>
        <translation>&amp;Colocar</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>Building a world...</source>
        <translation>Generando un mundo...</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
</context>
<context>
    <name>hexwright::CStatisticsDlg</name>
    <message>
        <source>Seat</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Pips</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>First corner</source>
        <translation>Primer cruce</translation>
    </message>
    <message>
        <source>Second corner</source>
        <translation>Segundo cruce</translation>
    </message>
    <message>
        <source>World Statistics</source>
        <translation>Estadísticas del mundo</translation>
    </message>
    <message>
        <source>Opening (snake order)</source>
        <translation>Colocación inicial (orden en serpiente)</translation>
    </message>
    <message>
        <source>Marks on the board:</source>
        <translation>Marcas en el tablero:</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>mejor cruce</translation>
    </message>
    <message>
        <source>other high corners</source>
        <translation>otros cruces altos</translation>
    </message>
    <message>
        <source>unfair harbour</source>
        <translation>puerto injusto</translation>
    </message>
    <message>
        <source>A disc&apos;s figure is the corner&apos;s value in pips, not a number chip.</source>
        <translation>La cifra de un disco es el valor del cruce en puntos, no una ficha numerada.</translation>
    </message>
    <message>
        <source>Pip spread: %1</source>
        <translation>Diferencia de puntos: %1</translation>
    </message>
    <message>
        <source>Best corner: %1</source>
        <translation>Mejor cruce: %1</translation>
    </message>
    <message>
        <source>Neighbouring chips: %1 red, %2 equal, %3 of 2 and 12</source>
        <translation>Fichas vecinas: %1 rojas, %2 iguales, %3 de 2 y 12</translation>
    </message>
    <message>
        <source>Unfair harbours: %1</source>
        <translation>Puertos injustos: %1</translation>
    </message>
    <message>
        <source>Seat spread: %1</source>
        <translation>Diferencia entre puestos: %1</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Recurso</translation>
    </message>
    <message>
        <source>Hexes</source>
        <translation>Casillas</translation>
    </message>
    <message>
        <source>Hexes of this terrain on the board.</source>
        <translation>Casillas de este terreno en el tablero.</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Hexes of this terrain that carry a number chip.</source>
        <translation>Casillas de este terreno con una ficha numerada.</translation>
    </message>
    <message>
        <source>The dots on its chips: how many of the 36 rolls of two dice pay this resource. A 6 or 8 has 5, a 2 or 12 has 1.</source>
        <translation>Los puntos de sus fichas: cuántas de las 36 tiradas de dos dados dan este recurso. Un 6 u 8 tiene 5, un 2 o 12 tiene 1.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojas</translation>
    </message>
    <message>
        <source>Its chips showing a red 6 or 8, the likeliest rolls.</source>
        <translation>Sus fichas con un 6 u 8 rojo, las tiradas más probables.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>The most hexes of this terrain that touch one another in one patch.</source>
        <translation>El mayor número de casillas de este terreno que se tocan en un solo bloque.</translation>
    </message>
    <message>
        <source>Share of pips</source>
        <translation>Parte de puntos</translation>
    </message>
    <message>
        <source>Its pips against the resource with the most.</source>
        <translation>Sus puntos frente al recurso que más tiene.</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest, among those on the board: the smaller, the fairer the trade.</source>
        <translation>Los puntos del recurso con más menos los del que menos tiene, entre los del tablero: cuanto menor, más justo el comercio.</translation>
    </message>
    <message>
        <source>A corner&apos;s value is the pips of the three hexes that meet there, what a settlement on it earns: the best corner is the strongest start.</source>
        <translation>El valor de un cruce son los puntos de las tres casillas que se juntan allí, lo que gana un poblado en él: el mejor cruce es el comienzo más fuerte.</translation>
    </message>
    <message>
        <source>Pairs of neighbouring hexes whose chips are both red, the same number, or a 2 and a 12.</source>
        <translation>Pares de casillas vecinas cuyas fichas son ambas rojas, del mismo número, o un 2 y un 12.</translation>
    </message>
    <message>
        <source>2:1 harbours beside a red chip of their own resource, which trade the likeliest income at the best rate.</source>
        <translation>Puertos 2:1 junto a una ficha roja de su propio recurso, que cambian el ingreso más probable al mejor precio.</translation>
    </message>
    <message>
        <source>(point at a seat or a corner to light it on the board)</source>
        <translation>(señala un puesto o un cruce para iluminarlo en el tablero)</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours (point at one to light it on the board):</source>
        <translation>Mejores cruces y puertos injustos (señala uno para iluminarlo):</translation>
    </message>
    <message>
        <source>a seat&apos;s opening corner</source>
        <translation>cruce inicial de un puesto</translation>
    </message>
</context>
</TS>
