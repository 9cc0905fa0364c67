<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BoardPlaces</name>
    <message>
        <source>corner %1</source>
        <translation>cruzamento %1</translation>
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
        <translation>O material disponível: as caixas que você tem e os hexágonos, fichas e portos que uma geração pode tirar delas.</translation>
    </message>
    <message>
        <source>Ready-made settings for common boards: choosing one sets the size, the land and sea, the ports and the pools.</source>
        <translation>Configurações prontas para tabuleiros comuns: escolher uma define o tamanho, a terra e o mar, os portos e as reservas.</translation>
    </message>
    <message>
        <source>The board&apos;s shape and size: rectangles 9 to 19 hexes wide and hexagons of several sizes, as the sets at hand allow.</source>
        <translation>Forma e tamanho do tabuleiro: retângulos de 9 a 19 hexágonos de largura e hexágonos de vários tamanhos, conforme as caixas disponíveis.</translation>
    </message>
    <message>
        <source>How the board&apos;s hexes split into land and sea: left for more sea, right for more land, within what the size and the pools allow.</source>
        <translation>Como os hexágonos se dividem entre terra e mar: à esquerda mais mar, à direita mais terra, dentro do que o tamanho e as reservas permitem.</translation>
    </message>
    <message>
        <source>How many ports go round the coast, from none to what the port pool holds.</source>
        <translation>Quantos portos há na costa, de nenhum a todos da reserva de portos.</translation>
    </message>
    <message>
        <source>How the land is laid: Random Tiles scatters it, Dice Islands grows islands of rolled sizes, Terrain Generator raises it from a height map, Rivers splits it into islands.</source>
        <translation>Como a terra é posta: Hexágonos aleatórios a espalha, Ilhas de dados faz crescer ilhas de tamanhos sorteados, Gerador de relevo a ergue de um mapa de alturas, Rios a divide em ilhas.</translation>
    </message>
    <message>
        <source>How a build is shown: Slow, Medium and Fast let you watch the world being laid, Instant shows it finished.</source>
        <translation>Como a geração é mostrada: Lenta, Média e Rápida deixam ver o mundo sendo montado, Imediata o mostra pronto.</translation>
    </message>
    <message>
        <source>How many islands Dice Islands starts with: 1 to 6.</source>
        <translation>Com quantas ilhas Ilhas de dados começa: de 1 a 6.</translation>
    </message>
    <message>
        <source>The die rolled for the size of each first island: d2 to d20.</source>
        <translation>O dado rolado para o tamanho de cada primeira ilha: d2 a d20.</translation>
    </message>
    <message>
        <source>A second die added to each first island&apos;s size: none, or d2 to d20.</source>
        <translation>Um segundo dado somado ao tamanho de cada primeira ilha: nenhum, ou d2 a d20.</translation>
    </message>
    <message>
        <source>Hexes added to each first island&apos;s size: none, or 1 to 10.</source>
        <translation>Hexágonos somados ao tamanho de cada primeira ilha: nenhum, ou 1 a 10.</translation>
    </message>
    <message>
        <source>The die rolled for the size of each later island: d2 to d8.</source>
        <translation>O dado rolado para o tamanho de cada ilha seguinte: d2 a d8.</translation>
    </message>
    <message>
        <source>Hexes added to each later island&apos;s size: none, or 1 to 5.</source>
        <translation>Hexágonos somados ao tamanho de cada ilha seguinte: nenhum, ou 1 a 5.</translation>
    </message>
    <message>
        <source>How rough the Terrain Generator&apos;s height map is, 0 to 100: low gives one smooth mass of land, high many scattered hills.</source>
        <translation>Quão acidentado é o mapa de alturas do Gerador de relevo, de 0 a 100: baixo dá uma só terra lisa, alto muitas colinas espalhadas.</translation>
    </message>
    <message>
        <source>How many islands Rivers splits the land into: 2 to 6.</source>
        <translation>Em quantas ilhas Rios divide a terra: de 2 a 6.</translation>
    </message>
    <message>
        <source>The fewest hexes an island of Rivers may have: 1 to 20.</source>
        <translation>O menor número de hexágonos de uma ilha de Rios: de 1 a 20.</translation>
    </message>
    <message>
        <source>Where number chips may lie: anywhere, with no red 6 or 8 beside another, or with no equal or red numbers side by side.</source>
        <translation>Onde as fichas numeradas podem ficar: em qualquer lugar, sem 6 ou 8 vermelhos vizinhos, ou sem números iguais ou vermelhos lado a lado.</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (Ctrl+B).</source>
        <translation>Gera um novo mundo com estas configurações (Ctrl+B).</translation>
    </message>
    <message>
        <source>The world on the board as text: copy it to share the world, or paste a code and press Load Code.</source>
        <translation>O mundo do tabuleiro como texto: copie-o para compartilhar o mundo, ou cole um código e clique em Carregar código.</translation>
    </message>
    <message>
        <source>Shows the world whose code is in the box.</source>
        <translation>Mostra o mundo cujo código está no campo.</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 1 or 2.</source>
        <translation>Caixas básicas desta edição: 1 ou 2.</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 to 2.</source>
        <translation>Expansões para 5-6 jogadores desta edição: 0 a 2.</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 0 or 1.</source>
        <translation>Caixas básicas desta edição: 0 ou 1.</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 or 1.</source>
        <translation>Expansões para 5-6 jogadores desta edição: 0 ou 1.</translation>
    </message>
    <message>
        <source>How many tiles of this terrain a build may use, from none to all the sets at hand hold.</source>
        <translation>Quantos hexágonos deste terreno uma geração pode usar, de nenhum a todos os das suas caixas.</translation>
    </message>
    <message>
        <source>How many chips of this number a build may use, from none to all the sets at hand hold.</source>
        <translation>Quantas fichas deste número uma geração pode usar, de nenhuma a todas as das suas caixas.</translation>
    </message>
    <message>
        <source>How many ports of this kind a build may use, from none to all the sets at hand hold.</source>
        <translation>Quantos portos deste tipo uma geração pode usar, de nenhum a todos os das suas caixas.</translation>
    </message>
</context>
<context>
    <name>CriterionWords</name>
    <message>
        <source>6 and 8 never neighbours</source>
        <translation>6 e 8 nunca vizinhos</translation>
    </message>
    <message>
        <source>6 and 8 neighbours %1 (none)</source>
        <translation>6 e 8 vizinhos %1 (nenhum)</translation>
    </message>
    <message>
        <source>Equal numbers never neighbours</source>
        <translation>Números iguais nunca vizinhos</translation>
    </message>
    <message>
        <source>equal neighbours %1 (none)</source>
        <translation>vizinhos iguais %1 (nenhum)</translation>
    </message>
    <message>
        <source>2 and 12 never neighbours</source>
        <translation>2 e 12 nunca vizinhos</translation>
    </message>
    <message>
        <source>2 and 12 neighbours %1 (none)</source>
        <translation>2 e 12 vizinhos %1 (nenhum)</translation>
    </message>
    <message>
        <source>Largest same-terrain group at most</source>
        <translation>Maior grupo de um mesmo terreno no máximo</translation>
    </message>
    <message>
        <source>group %1 (at most %2)</source>
        <translation>grupo %1 (no máximo %2)</translation>
    </message>
    <message>
        <source>Pip spread at most</source>
        <translation>Diferença de pontos no máximo</translation>
    </message>
    <message>
        <source>pip spread %1 (at most %2)</source>
        <translation>diferença de pontos %1 (no máximo %2)</translation>
    </message>
    <message>
        <source>Corner value at most</source>
        <translation>Valor de cruzamento no máximo</translation>
    </message>
    <message>
        <source>corner %1 (at most %2)</source>
        <translation>cruzamento %1 (no máximo %2)</translation>
    </message>
    <message>
        <source>No 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation>Nenhum porto 2:1 no 6 ou 8 do seu próprio recurso</translation>
    </message>
    <message>
        <source>unfair harbours %1 (none)</source>
        <translation>portos injustos %1 (nenhum)</translation>
    </message>
    <message>
        <source>Every inland corner at least</source>
        <translation>Cada cruzamento interior no mínimo</translation>
    </message>
    <message>
        <source>inland corner %1 (at least %2)</source>
        <translation>cruzamento interior %1 (no mínimo %2)</translation>
    </message>
    <message>
        <source>No number twice on one resource</source>
        <translation>Nenhum número duas vezes num recurso</translation>
    </message>
    <message>
        <source>repeated numbers %1 (none)</source>
        <translation>números repetidos %1 (nenhum)</translation>
    </message>
    <message>
        <source>Seat spread of the opening at most</source>
        <translation>Diferença entre lugares na preparação no máximo</translation>
    </message>
    <message>
        <source>seat spread %1 (at most %2)</source>
        <translation>diferença entre lugares %1 (no máximo %2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>misses: %1</source>
        <translation>falha: %1</translation>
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
        <translation>deserto</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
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
        <translation>porto 2:1 de %1</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 ao lado de %2</translation>
    </message>
    <message>
        <source>sheep</source>
        <translation>lã</translation>
    </message>
    <message>
        <source>ore</source>
        <translation>minério</translation>
    </message>
    <message>
        <source>wood</source>
        <translation>madeira</translation>
    </message>
    <message>
        <source>clay</source>
        <translation>argila</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>trigo</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>ouro</translation>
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
        <translation>Halvane Classic expansão 5-6 jogadores</translation>
    </message>
    <message>
        <source>Halvane Tides</source>
        <translation>Halvane Tides</translation>
    </message>
    <message>
        <source>Halvane Tides 5-6 player extension</source>
        <translation>Halvane Tides expansão 5-6 jogadores</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>nordeste</translation>
    </message>
    <message>
        <source>east</source>
        <translation>leste</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>sudeste</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>sudoeste</translation>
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
        <translation>%1 (fileira %2, hexágono %3)</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fileira %1: %2</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Montagem</translation>
    </message>
    <message>
        <source>Setup: %1</source>
        <translation>Montagem: %1</translation>
    </message>
    <message>
        <source>Tiles (%1)</source>
        <translation>Hexágonos (%1)</translation>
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
        <translation>Portos (%1)</translation>
    </message>
    <message>
        <source>Row by row, from the top, hexes from the left</source>
        <translation>Fileira a fileira de cima, hexágonos da esquerda</translation>
    </message>
    <message>
        <source>Then the harbours</source>
        <translation>Depois os portos</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fileira %1</translation>
    </message>
    <message>
        <source>Row %1, hex %2</source>
        <translation>Fileira %1, hexágono %2</translation>
    </message>
    <message>
        <source>on the sea at row %1, hex %2, facing %3</source>
        <translation>no mar na fileira %1, hexágono %2, voltado para %3</translation>
    </message>
    <message>
        <source>facing %1</source>
        <translation>voltado para %1</translation>
    </message>
    <message>
        <source>equal numbers never neighbours</source>
        <translation>números iguais nunca vizinhos</translation>
    </message>
    <message>
        <source>largest same-terrain group at most %1</source>
        <translation>maior grupo de um mesmo terreno no máximo %1</translation>
    </message>
    <message>
        <source>pip spread at most %1</source>
        <translation>diferença de pontos no máximo %1</translation>
    </message>
    <message>
        <source>corner value at most %1</source>
        <translation>valor de cruzamento no máximo %1</translation>
    </message>
    <message>
        <source>no 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation>nenhum porto 2:1 no 6 ou 8 do seu próprio recurso</translation>
    </message>
    <message>
        <source>every inland corner at least %1</source>
        <translation>cada cruzamento interior no mínimo %1</translation>
    </message>
    <message>
        <source>no number twice on one resource</source>
        <translation>nenhum número duas vezes num recurso</translation>
    </message>
    <message>
        <source>seat spread at most %1</source>
        <translation>diferença entre lugares no máximo %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this Hexwright reads format %2.</source>
        <translation>Este link foi feito por um Hexwright mais novo (formato %1); este Hexwright lê o formato %2.</translation>
    </message>
    <message>
        <source>This link holds no world code.</source>
        <translation>Este link não contém nenhum código de mundo.</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Board &amp;Settings</source>
        <translation>&amp;Tabuleiro</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>Terra e mar</translation>
    </message>
    <message>
        <source>Sea Tiles:</source>
        <translation>Mar:</translation>
    </message>
    <message>
        <source>Land Tiles:</source>
        <translation>Terra:</translation>
    </message>
    <message>
        <source>Ports:</source>
        <translation>Portos:</translation>
    </message>
    <message>
        <source>Build S&amp;ettings:</source>
        <translation>&amp;Geração:</translation>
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
        <translation>Primeiras ilhas:</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>Outras ilhas:</translation>
    </message>
    <message>
        <source>Hill Factor:</source>
        <translation>Relevo:</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>Número de ilhas:</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>Ilha mínima:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Números:</translation>
    </message>
    <message>
        <source>&amp;Build World</source>
        <translation>Ge&amp;rar</translation>
    </message>
    <message>
        <source>&amp;World Code:</source>
        <translation>Có&amp;digo:</translation>
    </message>
    <message>
        <source>&amp;Load Code</source>
        <translation>&amp;Carregar código</translation>
    </message>
    <message>
        <source>Preset &amp;Configurations:</source>
        <translation>&amp;Predefinições:</translation>
    </message>
    <message>
        <source>Pastures:</source>
        <translation>Pastos:</translation>
    </message>
    <message>
        <source>Mountains:</source>
        <translation>Montanhas:</translation>
    </message>
    <message>
        <source>Forests:</source>
        <translation>Florestas:</translation>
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
        <translation>Ouro:</translation>
    </message>
    <message>
        <source>Deserts:</source>
        <translation>Desertos:</translation>
    </message>
    <message>
        <source>Sheep:</source>
        <translation>Lã:</translation>
    </message>
    <message>
        <source>Ore:</source>
        <translation>Minério:</translation>
    </message>
    <message>
        <source>Wood:</source>
        <translation>Madeira:</translation>
    </message>
    <message>
        <source>Clay:</source>
        <translation>Argila:</translation>
    </message>
    <message>
        <source>Wheat:</source>
        <translation>Trigo:</translation>
    </message>
    <message>
        <source>Base Game:</source>
        <translation>Básico:</translation>
    </message>
    <message>
        <source>5-6 Player:</source>
        <translation>5-6 jog.:</translation>
    </message>
    <message>
        <source>L&amp;oad World Code...	Ctrl+O</source>
        <translation>&amp;Abrir código de mundo...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save World Code...	Ctrl+S</source>
        <translation>&amp;Salvar código de mundo...	Ctrl+S</translation>
    </message>
    <message>
        <source>Save World &amp;Image...	Ctrl+I</source>
        <translation>Salvar &amp;imagem do mundo...	Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Print World Image...	Ctrl+P</source>
        <translation>Im&amp;primir imagem do mundo...	Ctrl+P</translation>
    </message>
    <message>
        <source>Copy Share &amp;Link	Ctrl+L</source>
        <translation>Copiar &amp;link de compartilhamento	Ctrl+L</translation>
    </message>
    <message>
        <source>Loa&amp;d Settings...</source>
        <translation>&amp;Carregar configurações...</translation>
    </message>
    <message>
        <source>S&amp;ave Settings...</source>
        <translation>Salvar c&amp;onfigurações...</translation>
    </message>
    <message>
        <source>&amp;Reset Settings</source>
        <translation>&amp;Redefinir configurações</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Encerrar</translation>
    </message>
    <message>
        <source>&amp;Hide Configuration and Settings	Ctrl+H</source>
        <translation>&amp;Ocultar configuração e ajustes	Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Build World	Ctrl+B</source>
        <translation>Ge&amp;rar mundo	Ctrl+B</translation>
    </message>
    <message>
        <source>Bac&amp;k	Alt+Left</source>
        <translation>&amp;Voltar	Alt+Left</translation>
    </message>
    <message>
        <source>&amp;Forward	Alt+Right</source>
        <translation>&amp;Avançar	Alt+Right</translation>
    </message>
    <message>
        <source>Ba&amp;lanced Builds...</source>
        <translation>Gerações &amp;equilibradas...</translation>
    </message>
    <message>
        <source>World S&amp;tatistics	Ctrl+T</source>
        <translation>E&amp;statísticas do mundo	Ctrl+T</translation>
    </message>
    <message>
        <source>Show Balance &amp;Marks	Ctrl+M</source>
        <translation>Mostrar &amp;marcas de equilíbrio	Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Set&amp;up Sheet	Ctrl+U</source>
        <translation>&amp;Folha de montagem	Ctrl+U</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Não há nenhuma imagem para salvar.</translation>
    </message>
    <message>
        <source>There is not enough memory to encode the picture.</source>
        <translation>Não há memória suficiente para codificar a imagem.</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>Não foi possível começar o PDF.</translation>
    </message>
    <message>
        <source>The share link is too long for a QR code.</source>
        <translation>O link de compartilhamento é longo demais para um código QR.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>best corners (yellow: most pips)</source>
        <translation>melhores cruzamentos (amarelo: mais pontos)</translation>
    </message>
    <message>
        <source>seats&apos; openings</source>
        <translation>começos dos lugares</translation>
    </message>
    <message>
        <source>unfair 2:1 harbour</source>
        <translation>porto 2:1 injusto</translation>
    </message>
    <message>
        <source>seats (snake order, two corners each)</source>
        <translation>lugares (ordem em serpente, dois cruzamentos cada)</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours:</source>
        <translation>Melhores cruzamentos e portos injustos:</translation>
    </message>
    <message>
        <source>Board picture</source>
        <translation>Imagem do tabuleiro</translation>
    </message>
    <message>
        <source>The world&apos;s board</source>
        <translation>O tabuleiro do mundo</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Esta tela</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>As the system sets them</source>
        <translation>Como o sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Keep the screen on while a board is shown</source>
        <translation>Manter a tela ligada enquanto um tabuleiro é mostrado</translation>
    </message>
    <message>
        <source>The board in words</source>
        <translation>O tabuleiro em palavras</translation>
    </message>
    <message>
        <source>World built.</source>
        <translation>Mundo gerado.</translation>
    </message>
    <message>
        <source>World built: balanced.</source>
        <translation>Mundo gerado: equilibrado.</translation>
    </message>
    <message>
        <source>World built: not balanced; it misses: %1.</source>
        <translation>Mundo gerado: não equilibrado; falha: %1.</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Build World</source>
        <translation>Gerar mundo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Seed and balance</source>
        <translation>Semente e equilíbrio</translation>
    </message>
    <message>
        <source>Balanced builds</source>
        <translation>Gerações equilibradas</translation>
    </message>
    <message>
        <source>A balanced world meets</source>
        <translation>Um mundo equilibrado cumpre</translation>
    </message>
    <message>
        <source>Worlds to try at most</source>
        <translation>Mundos a tentar no máximo</translation>
    </message>
    <message>
        <source>Seats in the opening</source>
        <translation>Lugares na preparação</translation>
    </message>
    <message>
        <source>Rearrange a near miss until it passes</source>
        <translation>Reorganizar um quase acerto até passar</translation>
    </message>
    <message>
        <source>Settings text and files</source>
        <translation>Texto de configurações e arquivos</translation>
    </message>
    <message>
        <source>Save Settings…</source>
        <translation>Salvar configurações…</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Abrir configurações…</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Redefinir configurações</translation>
    </message>
    <message>
        <source>Show balance marks on the board</source>
        <translation>Mostrar marcas de equilíbrio no tabuleiro</translation>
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
        <translation>Salvar código de mundo…</translation>
    </message>
    <message>
        <source>Open File…</source>
        <translation>Abrir arquivo…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>as on this screen</source>
        <translation>como nesta tela</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Initial islands, die</source>
        <translation>Primeiras ilhas, dado</translation>
    </message>
    <message>
        <source>Initial islands, extra die</source>
        <translation>Primeiras ilhas, segundo dado</translation>
    </message>
    <message>
        <source>Initial islands, bonus</source>
        <translation>Primeiras ilhas, bônus</translation>
    </message>
    <message>
        <source>Remaining islands, bonus</source>
        <translation>Outras ilhas, bônus</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>Tem certeza de que quer redefinir todas as configurações?</translation>
    </message>
    <message>
        <source>This text is %1 characters long; a world code or link is never longer than %2.</source>
        <translation>Este texto tem %1 caracteres; um código de mundo ou link nunca passa de %2.</translation>
    </message>
    <message>
        <source>This world code is damaged or incomplete: it ends before the world does, or holds values no world has. Check that the whole link was copied.</source>
        <translation>Este código de mundo está danificado ou incompleto: termina antes do mundo ou tem valores que nenhum mundo tem. Verifique se o link inteiro foi copiado.</translation>
    </message>
    <message>
        <source>Building…</source>
        <translation>Gerando…</translation>
    </message>
    <message>
        <source>Stopped; the board shown is as it was.</source>
        <translation>Parado; o tabuleiro mostrado está como estava.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295, or empty.</source>
        <translation>A semente deve ser um número inteiro de 0 a 4294967295, ou vazia.</translation>
    </message>
    <message>
        <source>Seed %1. The link to build it again: %2</source>
        <translation>Semente %1. O link para gerá-lo de novo: %2</translation>
    </message>
    <message>
        <source>Built from the link&apos;s settings and seed; the link below opens this very world.</source>
        <translation>Gerado com as configurações e a semente do link; o link abaixo abre este mesmo mundo.</translation>
    </message>
    <message>
        <source>This settings text is %1 characters long; a settings text is never longer than %2.</source>
        <translation>Este texto de configurações tem %1 caracteres; um texto de configurações nunca passa de %2.</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>Conforme o tabuleiro (4 ou 6)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>As the browser sets it</source>
        <translation>Como o navegador</translation>
    </message>
    <message>
        <source>Preset Configurations</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Board Settings</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>Terra e mar</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Portos</translation>
    </message>
    <message>
        <source>Build Settings</source>
        <translation>Geração</translation>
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
        <translation>Caixas</translation>
    </message>
    <message>
        <source>Halvane Classic, base game</source>
        <translation>Halvane Classic, básico</translation>
    </message>
    <message>
        <source>Halvane Classic, 5-6 players</source>
        <translation>Halvane Classic, 5-6 jogadores</translation>
    </message>
    <message>
        <source>Halvane Tides, base game</source>
        <translation>Halvane Tides, básico</translation>
    </message>
    <message>
        <source>Halvane Tides, 5-6 players</source>
        <translation>Halvane Tides, 5-6 jogadores</translation>
    </message>
    <message>
        <source>Halvane Keeps, base game</source>
        <translation>Halvane Keeps, básico</translation>
    </message>
    <message>
        <source>Halvane Keeps, 5-6 players</source>
        <translation>Halvane Keeps, 5-6 jogadores</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>Reserva de terrenos</translation>
    </message>
    <message>
        <source>Pastures</source>
        <translation>Pastos</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Montanhas</translation>
    </message>
    <message>
        <source>Forests</source>
        <translation>Florestas</translation>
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
        <translation>Minas de ouro</translation>
    </message>
    <message>
        <source>Deserts</source>
        <translation>Desertos</translation>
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
        <translation>Reserva de portos</translation>
    </message>
    <message>
        <source>Sheep ports</source>
        <translation>Portos de lã</translation>
    </message>
    <message>
        <source>Ore ports</source>
        <translation>Portos de minério</translation>
    </message>
    <message>
        <source>Wood ports</source>
        <translation>Portos de madeira</translation>
    </message>
    <message>
        <source>Clay ports</source>
        <translation>Portos de argila</translation>
    </message>
    <message>
        <source>Wheat ports</source>
        <translation>Portos de trigo</translation>
    </message>
    <message>
        <source>3:1 ports</source>
        <translation>Portos 3:1</translation>
    </message>
    <message>
        <source>It read: “%1”</source>
        <translation>Dizia: “%1”</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semente</translation>
    </message>
    <message>
        <source>(empty: a new one each build)</source>
        <translation>(vazia: uma nova a cada geração)</translation>
    </message>
    <message>
        <source>random</source>
        <translation>aleatória</translation>
    </message>
    <message>
        <source>Works offline once loaded. No cookies, no tracking: the world lives in the link.</source>
        <translation>Funciona offline depois de carregado. Sem cookies nem rastreamento: o mundo vive no link.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Montagem</translation>
    </message>
    <message>
        <source>Lay it out</source>
        <translation>Dispor</translation>
    </message>
    <message>
        <source>One row at a time</source>
        <translation>Uma fileira por vez</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 de %2</translation>
    </message>
    <message>
        <source>None of the link&apos;s settings could be read, so the default settings were used with its seed; the link below opens this very world.</source>
        <translation>Nenhuma configuração do link pôde ser lida, então foram usadas as padrão com a semente dele; o link abaixo abre este mesmo mundo.</translation>
    </message>
    <message>
        <source>Balanced: meets every chosen criterion.</source>
        <translation>Equilibrado: cumpre cada critério escolhido.</translation>
    </message>
    <message numerus="yes">
        <source>Not balanced: misses %1 of %n criteria.</source>
        <translation>
            <numerusform>Não equilibrado: falha %1 de %n critério.</numerusform>
            <numerusform>Não equilibrado: falha %1 de %n critérios.</numerusform>
        </translation>
    </message>
    <message>
        <source>seat</source>
        <translation>lugar</translation>
    </message>
    <message>
        <source>pips</source>
        <translation>pontos</translation>
    </message>
    <message>
        <source>corners</source>
        <translation>cruzamentos</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>recurso</translation>
    </message>
    <message>
        <source>hexes</source>
        <translation>casas</translation>
    </message>
    <message>
        <source>chips</source>
        <translation>fichas</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelhas</translation>
    </message>
    <message>
        <source>group</source>
        <translation>grupo</translation>
    </message>
    <message>
        <source>pip spread</source>
        <translation>diferença de pontos</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>melhor cruzamento</translation>
    </message>
    <message>
        <source>least inland corner</source>
        <translation>cruzamento interior mais fraco</translation>
    </message>
    <message>
        <source>numbers repeated on a resource</source>
        <translation>números repetidos num recurso</translation>
    </message>
    <message>
        <source>seat spread</source>
        <translation>diferença entre lugares</translation>
    </message>
    <message>
        <source>neighbouring chips</source>
        <translation>fichas vizinhas</translation>
    </message>
    <message>
        <source>unfair harbours</source>
        <translation>portos injustos</translation>
    </message>
    <message>
        <source>equal</source>
        <translation>iguais</translation>
    </message>
    <message>
        <source>2 and 12:</source>
        <translation>2 e 12:</translation>
    </message>
    <message>
        <source>Drawing the board…</source>
        <translation>Desenhando o tabuleiro…</translation>
    </message>
    <message>
        <source>Show it</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Keep this board</source>
        <translation>Manter este tabuleiro</translation>
    </message>
    <message>
        <source>The best so far misses: %1.</source>
        <translation>O melhor até agora falha: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n worlds tried.</source>
        <translation>
            <numerusform>%1 de %n mundo tentado.</numerusform>
            <numerusform>%1 de %n mundos tentados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Diminuir</translation>
    </message>
    <message>
        <source>Fit the board</source>
        <translation>Ajustar o tabuleiro</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Painéis</translation>
    </message>
    <message>
        <source>Settings text</source>
        <translation>Texto de configurações</translation>
    </message>
    <message>
        <source>(as hexwright-cli settings and settings files hold it; paste one to set every control)</source>
        <translation>(como hexwright-cli settings e os arquivos de configurações o guardam; cole um para ajustar cada controle)</translation>
    </message>
    <message>
        <source>Link to this world</source>
        <translation>Link para este mundo</translation>
    </message>
    <message>
        <source>World code</source>
        <translation>Código de mundo</translation>
    </message>
    <message>
        <source>(or a link to a world)</source>
        <translation>(ou um link para um mundo)</translation>
    </message>
    <message>
        <source>This link is far too long to be a Hexwright link.</source>
        <translation>Este link é longo demais para ser um link do Hexwright.</translation>
    </message>
    <message>
        <source>This link is damaged: it holds a broken %-escape.</source>
        <translation>Este link está danificado: contém um escape % quebrado.</translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this page reads format %2.</source>
        <translation>Este link foi feito por um Hexwright mais novo (formato %1); esta página lê o formato %2.</translation>
    </message>
    <message>
        <source>The world code in this link is too long to be a world.</source>
        <translation>O código de mundo deste link é longo demais para ser um mundo.</translation>
    </message>
    <message>
        <source>The seed in this build link must be a whole number from 0 to 4294967295.</source>
        <translation>A semente deste link de geração deve ser um número inteiro de 0 a 4294967295.</translation>
    </message>
    <message>
        <source>The preset in this build link must be 0 to 7.</source>
        <translation>A predefinição deste link de geração deve ser de 0 a 7.</translation>
    </message>
    <message>
        <source>The method in this build link must be 0 to 3.</source>
        <translation>O método deste link de geração deve ser de 0 a 3.</translation>
    </message>
    <message>
        <source>The tries in this build link must be a whole number.</source>
        <translation>As tentativas deste link de geração devem ser um número inteiro.</translation>
    </message>
    <message>
        <source>This link holds neither a world nor a build.</source>
        <translation>Este link não contém nem um mundo nem uma geração.</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <translation>Código QR do link</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>FALHA</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>cumpre</translation>
    </message>
    <message>
        <source>balanced: yes</source>
        <translation>equilibrado: sim</translation>
    </message>
    <message>
        <source>balanced: no</source>
        <translation>equilibrado: não</translation>
    </message>
    <message>
        <source>%1, bound</source>
        <translation>%1, limite</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (B).</source>
        <translation>Gera um novo mundo com estas configurações (B).</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo de arquivo</translation>
    </message>
    <message>
        <source>Press B to build a new world (while no text box has the focus).</source>
        <translation>Pressione B para gerar um novo mundo (quando nenhuma caixa de texto estiver em foco).</translation>
    </message>
</context>
<context>
    <name>PoolShortage</name>
    <message numerus="yes">
        <source>The land pool is too small by %n tile(s). Either increase the number of lands in the land pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>Falta %n hexágono na reserva de terrenos. Aumente o número de terrenos na reserva de terrenos, ou diminua o número de hexágonos de terra usados.</numerusform>
            <numerusform>Faltam %n hexágonos na reserva de terrenos. Aumente o número de terrenos na reserva de terrenos, ou diminua o número de hexágonos de terra usados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The number pool is too small by %n chip(s). Either increase the number of numbers in the number pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>Falta %n ficha na reserva de fichas. Aumente o número de fichas numeradas na reserva de fichas, ou diminua o número de hexágonos de terra usados.</numerusform>
            <numerusform>Faltam %n fichas na reserva de fichas. Aumente o número de fichas numeradas na reserva de fichas, ou diminua o número de hexágonos de terra usados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The port pool is too small by %n piece(s). Either increase the number of ports in the port pool, or decrease the number of ports to be used.</source>
        <translation>
            <numerusform>Falta %n peça na reserva de portos. Aumente o número de portos na reserva de portos, ou diminua o número de portos usados.</numerusform>
            <numerusform>Faltam %n peças na reserva de portos. Aumente o número de portos na reserva de portos, ou diminua o número de portos usados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are not enough sea hexes to fill all of the empty spaces. Please increase the number of land tiles used by at least %n.</source>
        <translation>
            <numerusform>Não há hexágonos de mar suficientes para preencher todos os espaços vazios. Aumente o número de hexágonos de terra usados em pelo menos %n.</numerusform>
            <numerusform>Não há hexágonos de mar suficientes para preencher todos os espaços vazios. Aumente o número de hexágonos de terra usados em pelo menos %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>The profile %1 is larger than any profile Hexwright writes, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>O perfil %1 é maior que qualquer perfil que o Hexwright grava, então o Hexwright começa com os padrões e o deixa como está.</translation>
    </message>
    <message>
        <source>The profile %1 is not a file but a pipe or a device, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>O perfil %1 não é um arquivo, mas um pipe ou dispositivo, então o Hexwright começa com os padrões e o deixa como está.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Random Tiles</source>
        <translation>Hexágonos aleatórios</translation>
    </message>
    <message>
        <source>Dice Islands</source>
        <translation>Ilhas de dados</translation>
    </message>
    <message>
        <source>Terrain Generator</source>
        <translation>Gerador de relevo</translation>
    </message>
    <message>
        <source>Rivers</source>
        <translation>Rios</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Imediata</translation>
    </message>
    <message>
        <source>Any Combination</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>No Red Near Other Red</source>
        <translation>Vermelhos separados</translation>
    </message>
    <message>
        <source>No Same or Red Adjacent</source>
        <translation>Iguais/vermelhos separados</translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation>Primeiras ilhas:</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>Outras ilhas:</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>Número de ilhas:</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>Ilha mínima:</translation>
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
        <translation>Terra: %1</translation>
    </message>
    <message>
        <source>Hill Factor: %1</source>
        <translation>Relevo: %1</translation>
    </message>
    <message>
        <source>32 Hexes (Rectangle)</source>
        <translation>32 casas (retângulo)</translation>
    </message>
    <message>
        <source>39 Hexes (Rectangle)</source>
        <translation>39 casas (retângulo)</translation>
    </message>
    <message>
        <source>46 Hexes (Rectangle)</source>
        <translation>46 casas (retângulo)</translation>
    </message>
    <message>
        <source>53 Hexes (Rectangle)</source>
        <translation>53 casas (retângulo)</translation>
    </message>
    <message>
        <source>60 Hexes (Rectangle)</source>
        <translation>60 casas (retângulo)</translation>
    </message>
    <message>
        <source>67 Hexes (Rectangle)</source>
        <translation>67 casas (retângulo)</translation>
    </message>
    <message>
        <source>19 Hexes (Hexagon + Water)</source>
        <translation>19 casas (hexágono + água)</translation>
    </message>
    <message>
        <source>30 Hexes (Hexagon + Water)</source>
        <translation>30 casas (hexágono + água)</translation>
    </message>
    <message>
        <source>36 Hexes (Hexagon + Barbarians)</source>
        <translation>36 casas (hexágono + bárbaros)</translation>
    </message>
    <message>
        <source>37 Hexes (Hexagon)</source>
        <translation>37 casas (hexágono)</translation>
    </message>
    <message>
        <source>38 Hexes (Hexagon + Peninsula)</source>
        <translation>38 casas (hexágono + península)</translation>
    </message>
    <message>
        <source>51 Hexes (Hexagon + Barbarians)</source>
        <translation>51 casas (hexágono + bárbaros)</translation>
    </message>
    <message>
        <source>52 Hexes (Hexagon)</source>
        <translation>52 casas (hexágono)</translation>
    </message>
    <message>
        <source>53 Hexes (Hexagon + Peninsula)</source>
        <translation>53 casas (hexágono + península)</translation>
    </message>
</context>
<context>
    <name>ShareStrip</name>
    <message>
        <source>Scan to open this world</source>
        <translation>Escaneie para abrir este mundo</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Share Link</source>
        <translation>Link de compartilhamento</translation>
    </message>
    <message>
        <source>Print a &amp;QR code of the share link</source>
        <translation>Imprimir um código &amp;QR do link</translation>
    </message>
    <message>
        <source>Print the &amp;setup sheet</source>
        <translation>Imprimir a &amp;folha de montagem</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>É uma pasta.</translation>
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
            <numerusform>Mundo inacabado: %n hexágono tem uma ficha que nenhuma geração lhe dá.</numerusform>
            <numerusform>Mundo inacabado: %n hexágonos têm fichas que nenhuma geração lhes dá.</numerusform>
        </translation>
    </message>
    <message>
        <source>not a finished world</source>
        <translation>mundo inacabado</translation>
    </message>
    <message>
        <source>Not a complete world code: these are the figures of what it decoded to.</source>
        <translation>Código de mundo incompleto: estes são os números do que foi lido.</translation>
    </message>
    <message>
        <source> Rearranged: chips, tiles and harbours were moved to meet the criteria.</source>
        <translation> Reorganizado: fichas, hexágonos e portos foram movidos para cumprir os critérios.</translation>
    </message>
    <message>
        <source>balanced, rearranged</source>
        <translation>equilibrado, reorganizado</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>equilibrado</translation>
    </message>
    <message>
        <source>Fair: every chosen criterion is met.</source>
        <translation>Justo: cada critério escolhido é cumprido.</translation>
    </message>
    <message>
        <source>Not fair. Missed: %1.</source>
        <translation>Não é justo. Falhou: %1.</translation>
    </message>
    <message>
        <source>building...</source>
        <translation>gerando...</translation>
    </message>
    <message numerus="yes">
        <source>%n hexes of the board are empty</source>
        <translation>
            <numerusform>%n hexágono do tabuleiro está vazio</numerusform>
            <numerusform>%n hexágonos do tabuleiro estão vazios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harbours face no land</source>
        <translation>
            <numerusform>%n porto não dá para terra</numerusform>
            <numerusform>%n portos não dão para terra</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a finished world: %1. No build leaves a board so.</source>
        <translation>Mundo inacabado: %1. Nenhuma geração deixa um tabuleiro assim.</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>no world yet</source>
        <translation>ainda sem mundo</translation>
    </message>
    <message>
        <source>No world yet: build one, or load a world code.</source>
        <translation>Ainda não há mundo: gere um ou carregue um código de mundo.</translation>
    </message>
</context>
<context>
    <name>hexwright::CAboutDlg</name>
    <message>
        <source>About Hexwright</source>
        <translation>Sobre o Hexwright</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Site:</translation>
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
        <translation>Gerações equilibradas</translation>
    </message>
    <message>
        <source>&amp;Build only balanced worlds</source>
        <translation>Gerar só mundos &amp;equilibrados</translation>
    </message>
    <message>
        <source>A balanced world has</source>
        <translation>Um mundo equilibrado tem</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>Conforme o tabuleiro (4 ou 6)</translation>
    </message>
    <message>
        <source>&amp;Seats in the opening:</source>
        <translation>&amp;Lugares na preparação:</translation>
    </message>
    <message>
        <source>&amp;Rearrange the nearest world when none of the first passes</source>
        <translation>&amp;Reorganizar o mundo mais próximo quando nenhum dos primeiros passa</translation>
    </message>
    <message>
        <source>&amp;Worlds to try at most:</source>
        <translation>&amp;Mundos a tentar no máximo:</translation>
    </message>
    <message>
        <source>Build World tries worlds until one meets every criterion ticked below.</source>
        <translation>Gerar tenta mundos até que um cumpra cada critério marcado abaixo.</translation>
    </message>
    <message>
        <source>How many players take two corners each in the opening, whose seat spread is judged and whose corners the board numbers.</source>
        <translation>Quantos jogadores pegam dois cruzamentos cada na preparação; a diferença entre eles é julgada e o tabuleiro numera seus cruzamentos.</translation>
    </message>
    <message>
        <source>When the first worlds tried all miss, the nearest one has its chips, tiles and harbours swapped about until it passes.</source>
        <translation>Quando todos os primeiros mundos falham, o mais próximo tem fichas, hexágonos e portos trocados até passar.</translation>
    </message>
    <message>
        <source>The search gives up after this many worlds and shows the nearest.</source>
        <translation>A busca desiste após estes mundos e mostra o mais próximo.</translation>
    </message>
    <message>
        <source>Keep these criteria.</source>
        <translation>Manter estes critérios.</translation>
    </message>
    <message>
        <source>Leave the criteria as they were.</source>
        <translation>Deixar os critérios como estavam.</translation>
    </message>
    <message>
        <source>No two neighbouring hexes both carry a red 6 or 8, the likeliest rolls.</source>
        <translation>Dois hexágonos vizinhos nunca têm ambos um 6 ou 8 vermelho, as rolagens mais prováveis.</translation>
    </message>
    <message>
        <source>No two neighbouring hexes carry the same number.</source>
        <translation>Dois hexágonos vizinhos nunca têm o mesmo número.</translation>
    </message>
    <message>
        <source>No 2 and 12, the rarest rolls, on neighbouring hexes.</source>
        <translation>Nenhum 2 e 12, as rolagens mais raras, em hexágonos vizinhos.</translation>
    </message>
    <message>
        <source>The most hexes of one terrain that touch one another in one patch.</source>
        <translation>O maior número de hexágonos de um terreno que se tocam num só bloco.</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest: the smaller, the fairer the trade.</source>
        <translation>Os pontos do recurso com mais menos os do que tem menos: quanto menor, mais justa a troca.</translation>
    </message>
    <message>
        <source>The pips of the three hexes that meet at the best corner, what the strongest start earns.</source>
        <translation>Os pontos dos três hexágonos do melhor cruzamento, o que o começo mais forte rende.</translation>
    </message>
    <message>
        <source>No 2:1 harbour beside a red chip of its own resource, which would trade the likeliest income at the best rate.</source>
        <translation>Nenhum porto 2:1 ao lado de uma ficha vermelha do seu recurso, que trocaria a renda mais provável pela melhor taxa.</translation>
    </message>
    <message>
        <source>Every corner of three land hexes earns at least this many pips, so that no inland start is worthless.</source>
        <translation>Cada cruzamento de três hexágonos de terra rende pelo menos estes pontos, para que nenhum começo interior seja inútil.</translation>
    </message>
    <message>
        <source>The hexes of one resource all carry different numbers.</source>
        <translation>Os hexágonos de um recurso têm todos números diferentes.</translation>
    </message>
    <message>
        <source>The pips of the best seat&apos;s two opening corners minus the worst seat&apos;s, with the seats choosing in snake order.</source>
        <translation>Os pontos dos dois cruzamentos iniciais do melhor lugar menos os do pior, com os lugares escolhendo em serpente.</translation>
    </message>
</context>
<context>
    <name>hexwright::CConfigTabCtrl</name>
    <message>
        <source>Sets</source>
        <translation>Caixas</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>Terrenos</translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation>Portos</translation>
    </message>
</context>
<context>
    <name>hexwright::CMainDlg</name>
    <message>
        <source>Looking for a balanced world...</source>
        <translation>Procurando um mundo equilibrado...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>It meets every criterion.</source>
        <translation>Ele cumpre cada critério.</translation>
    </message>
    <message>
        <source>It misses: %1.</source>
        <translation>Ele falha: %1.</translation>
    </message>
    <message>
        <source>Stopped after %1 worlds. Show the best one found? %2</source>
        <translation>Parado após %1 mundos. Mostrar o melhor encontrado? %2</translation>
    </message>
    <message>
        <source>None of the %1 worlds tried meets every criterion. This one misses: %2.</source>
        <translation>Nenhum dos %1 mundos tentados cumpre todos os critérios. Este falha: %2.</translation>
    </message>
    <message>
        <source>Halvane World Codes (*.hwc)</source>
        <translation>Códigos de mundo Halvane (*.hwc)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Hexwright Settings (*.hws)</source>
        <translation>Configurações do Hexwright (*.hws)</translation>
    </message>
    <message>
        <source>Could not save the file: </source>
        <translation>Não foi possível salvar o arquivo: </translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>Tem certeza de que quer redefinir todas as configurações?</translation>
    </message>
    <message>
        <source>Could not open the file: </source>
        <translation>Não foi possível abrir o arquivo: </translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>I&amp;dioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Não foi possível gravar o arquivo %1.</translation>
    </message>
    <message>
        <source>No printer is available; print to a PDF file instead.</source>
        <translation>Nenhuma impressora disponível; imprima num arquivo PDF.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job.</source>
        <translation>A impressora %1 não aceitou o trabalho.</translation>
    </message>
    <message>
        <source>Could not print the world image.
</source>
        <translation>Não foi possível imprimir a imagem do mundo.
</translation>
    </message>
    <message numerus="yes">
        <source>Saving to an image requires the %1 image writer(s) of the Qt image plugins, which could not be found. You can download them with your system&apos;s Qt packages. Would you like to go to the download page now?</source>
        <translation>
            <numerusform>Salvar como imagem requer o gravador %1 dos plugins de imagem do Qt, que não foi encontrado. Você pode obtê-lo com os pacotes Qt do seu sistema. Ir agora para a página de download?</numerusform>
            <numerusform>Salvar como imagem requer os gravadores %1 dos plugins de imagem do Qt, que não foram encontrados. Você pode obtê-los com os pacotes Qt do seu sistema. Ir agora para a página de download?</numerusform>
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
        <translation>Bitmap do Windows (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save the image: </source>
        <translation>Não foi possível salvar a imagem: </translation>
    </message>
    <message>
        <source>Portable Network Graphics, 4 times larger (*.png)</source>
        <translation>Portable Network Graphics, 4 vezes maior (*.png)</translation>
    </message>
    <message>
        <source>There is no world yet: build one, or load a world code.</source>
        <translation>Ainda não há mundo: gere um ou carregue um código de mundo.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 values in this settings file could not be read and took their defaults.</source>
        <translation>
            <numerusform>%n dos %1 valores deste arquivo de configurações não pôde ser lido e ficou com o padrão.</numerusform>
            <numerusform>%n dos %1 valores deste arquivo de configurações não puderam ser lidos e ficaram com o padrão.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are not enough sea hexes to fill all of the empty spaces, and the land and number pools cannot give the land tiles that would take their place. Choose a smaller board, or add sets or pieces to the pools.</source>
        <translation>Não há hexágonos de mar suficientes para preencher todos os espaços vazios, e as reservas de terrenos e de fichas não podem dar os hexágonos de terra que tomariam o lugar deles. Escolha um tabuleiro menor, ou adicione caixas ou peças às reservas.</translation>
    </message>
    <message>
        <source>Set the land tiles to %1, so that the sea of the sets fills the board, and build?</source>
        <translation>Definir a terra em %1 hexágonos, para que o mar das caixas preencha o tabuleiro, e gerar?</translation>
    </message>
    <message>
        <source>Hexwright world</source>
        <translation>Mundo do Hexwright</translation>
    </message>
</context>
<context>
    <name>hexwright::CSetupDlg</name>
    <message>
        <source>Setup Sheet</source>
        <translation>Folha de montagem</translation>
    </message>
    <message>
        <source>One &amp;row at a time</source>
        <translation>Uma &amp;fileira por vez</translation>
    </message>
    <message>
        <source>&amp;Lay It Out</source>
        <translation>&amp;Dispor</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>Building a world...</source>
        <translation>Gerando um mundo...</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 de %2</translation>
    </message>
</context>
<context>
    <name>hexwright::CStatisticsDlg</name>
    <message>
        <source>Seat</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Pips</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>First corner</source>
        <translation>Primeiro cruzamento</translation>
    </message>
    <message>
        <source>Second corner</source>
        <translation>Segundo cruzamento</translation>
    </message>
    <message>
        <source>World Statistics</source>
        <translation>Estatísticas do mundo</translation>
    </message>
    <message>
        <source>Opening (snake order)</source>
        <translation>Preparação (ordem em serpente)</translation>
    </message>
    <message>
        <source>Marks on the board:</source>
        <translation>Marcas no tabuleiro:</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>melhor cruzamento</translation>
    </message>
    <message>
        <source>other high corners</source>
        <translation>outros cruzamentos altos</translation>
    </message>
    <message>
        <source>unfair harbour</source>
        <translation>porto injusto</translation>
    </message>
    <message>
        <source>A disc&apos;s figure is the corner&apos;s value in pips, not a number chip.</source>
        <translation>O número de um disco é o valor do cruzamento em pontos, não uma ficha numerada.</translation>
    </message>
    <message>
        <source>Pip spread: %1</source>
        <translation>Diferença de pontos: %1</translation>
    </message>
    <message>
        <source>Best corner: %1</source>
        <translation>Melhor cruzamento: %1</translation>
    </message>
    <message>
        <source>Neighbouring chips: %1 red, %2 equal, %3 of 2 and 12</source>
        <translation>Fichas vizinhas: %1 vermelhas, %2 iguais, %3 de 2 e 12</translation>
    </message>
    <message>
        <source>Unfair harbours: %1</source>
        <translation>Portos injustos: %1</translation>
    </message>
    <message>
        <source>Seat spread: %1</source>
        <translation>Diferença entre lugares: %1</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Recurso</translation>
    </message>
    <message>
        <source>Hexes</source>
        <translation>Hexágonos</translation>
    </message>
    <message>
        <source>Hexes of this terrain on the board.</source>
        <translation>Hexágonos deste terreno no tabuleiro.</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Hexes of this terrain that carry a number chip.</source>
        <translation>Hexágonos deste terreno com uma ficha numerada.</translation>
    </message>
    <message>
        <source>The dots on its chips: how many of the 36 rolls of two dice pay this resource. A 6 or 8 has 5, a 2 or 12 has 1.</source>
        <translation>Os pontos das suas fichas: quantas das 36 rolagens de dois dados rendem este recurso. Um 6 ou 8 tem 5, um 2 ou 12 tem 1.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelhas</translation>
    </message>
    <message>
        <source>Its chips showing a red 6 or 8, the likeliest rolls.</source>
        <translation>As suas fichas com um 6 ou 8 vermelho, as rolagens mais prováveis.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>The most hexes of this terrain that touch one another in one patch.</source>
        <translation>O maior número de hexágonos deste terreno que se tocam num só bloco.</translation>
    </message>
    <message>
        <source>Share of pips</source>
        <translation>Parte dos pontos</translation>
    </message>
    <message>
        <source>Its pips against the resource with the most.</source>
        <translation>Os seus pontos frente ao recurso que tem mais.</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest, among those on the board: the smaller, the fairer the trade.</source>
        <translation>Os pontos do recurso com mais menos os do que tem menos, entre os do tabuleiro: quanto menor, mais justa a troca.</translation>
    </message>
    <message>
        <source>A corner&apos;s value is the pips of the three hexes that meet there, what a settlement on it earns: the best corner is the strongest start.</source>
        <translation>O valor de um cruzamento são os pontos dos três hexágonos que se encontram ali, o que uma aldeia nele rende: o melhor cruzamento é o começo mais forte.</translation>
    </message>
    <message>
        <source>Pairs of neighbouring hexes whose chips are both red, the same number, or a 2 and a 12.</source>
        <translation>Pares de hexágonos vizinhos cujas fichas são ambas vermelhas, do mesmo número, ou um 2 e um 12.</translation>
    </message>
    <message>
        <source>2:1 harbours beside a red chip of their own resource, which trade the likeliest income at the best rate.</source>
        <translation>Portos 2:1 ao lado de uma ficha vermelha do seu próprio recurso, que trocam a renda mais provável pela melhor taxa.</translation>
    </message>
    <message>
        <source>(point at a seat or a corner to light it on the board)</source>
        <translation>(aponte para um lugar ou cruzamento para destacá-lo no tabuleiro)</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours (point at one to light it on the board):</source>
        <translation>Melhores cruzamentos e portos injustos (aponte para um para destacá-lo):</translation>
    </message>
    <message>
        <source>a seat&apos;s opening corner</source>
        <translation>cruzamento inicial de um lugar</translation>
    </message>
</context>
</TS>
