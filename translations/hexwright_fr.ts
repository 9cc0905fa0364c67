<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BoardPlaces</name>
    <message>
        <source>corner %1</source>
        <translation>intersection %1</translation>
    </message>
    <message>
        <source>unfair %1</source>
        <translation>injuste : %1</translation>
    </message>
</context>
<context>
    <name>ControlTips</name>
    <message>
        <source>The pieces at hand: the sets you own, and the tiles, chips and ports a build may draw from them.</source>
        <translation>Le matériel disponible : les boîtes que vous possédez, et les tuiles, jetons et ports qu’une génération peut y prendre.</translation>
    </message>
    <message>
        <source>Ready-made settings for common boards: choosing one sets the size, the land and sea, the ports and the pools.</source>
        <translation>Réglages prêts pour les plateaux courants : en choisir un fixe la taille, la terre et la mer, les ports et les réserves.</translation>
    </message>
    <message>
        <source>The board&apos;s shape and size: rectangles 9 to 19 hexes wide and hexagons of several sizes, as the sets at hand allow.</source>
        <translation>Forme et taille du plateau : rectangles de 9 à 19 cases de large et hexagones de plusieurs tailles, selon les boîtes disponibles.</translation>
    </message>
    <message>
        <source>How the board&apos;s hexes split into land and sea: left for more sea, right for more land, within what the size and the pools allow.</source>
        <translation>Répartition des cases entre terre et mer : à gauche plus de mer, à droite plus de terre, dans la limite de la taille et des réserves.</translation>
    </message>
    <message>
        <source>How many ports go round the coast, from none to what the port pool holds.</source>
        <translation>Nombre de ports le long de la côte, d’aucun à tous ceux de la réserve de ports.</translation>
    </message>
    <message>
        <source>How the land is laid: Random Tiles scatters it, Dice Islands grows islands of rolled sizes, Terrain Generator raises it from a height map, Rivers splits it into islands.</source>
        <translation>Comment la terre est posée : Tuiles au hasard la disperse, Îles aux dés fait pousser des îles de tailles tirées aux dés, Générateur de relief l’élève d’une carte des hauteurs, Rivières la coupe en îles.</translation>
    </message>
    <message>
        <source>How a build is shown: Slow, Medium and Fast let you watch the world being laid, Instant shows it finished.</source>
        <translation>Affichage de la génération : Lente, Moyenne et Rapide montrent le monde se construire, Immédiate le montre terminé.</translation>
    </message>
    <message>
        <source>How many islands Dice Islands starts with: 1 to 6.</source>
        <translation>Nombre d’îles au départ d’Îles aux dés : 1 à 6.</translation>
    </message>
    <message>
        <source>The die rolled for the size of each first island: d2 to d20.</source>
        <translation>Le dé lancé pour la taille de chaque première île : d2 à d20.</translation>
    </message>
    <message>
        <source>A second die added to each first island&apos;s size: none, or d2 to d20.</source>
        <translation>Un second dé ajouté à la taille de chaque première île : aucun, ou d2 à d20.</translation>
    </message>
    <message>
        <source>Hexes added to each first island&apos;s size: none, or 1 to 10.</source>
        <translation>Cases ajoutées à la taille de chaque première île : aucune, ou 1 à 10.</translation>
    </message>
    <message>
        <source>The die rolled for the size of each later island: d2 to d8.</source>
        <translation>Le dé lancé pour la taille de chaque île suivante : d2 à d8.</translation>
    </message>
    <message>
        <source>Hexes added to each later island&apos;s size: none, or 1 to 5.</source>
        <translation>Cases ajoutées à la taille de chaque île suivante : aucune, ou 1 à 5.</translation>
    </message>
    <message>
        <source>How rough the Terrain Generator&apos;s height map is, 0 to 100: low gives one smooth mass of land, high many scattered hills.</source>
        <translation>Relief de la carte des hauteurs du Générateur de relief, de 0 à 100 : bas donne une seule terre lisse, haut beaucoup de collines éparses.</translation>
    </message>
    <message>
        <source>How many islands Rivers splits the land into: 2 to 6.</source>
        <translation>Nombre d’îles en lesquelles Rivières coupe la terre : 2 à 6.</translation>
    </message>
    <message>
        <source>The fewest hexes an island of Rivers may have: 1 to 20.</source>
        <translation>Le moins de cases qu’une île de Rivières peut avoir : 1 à 20.</translation>
    </message>
    <message>
        <source>Where number chips may lie: anywhere, with no red 6 or 8 beside another, or with no equal or red numbers side by side.</source>
        <translation>Où les jetons numérotés peuvent aller : n’importe où, sans 6 ou 8 rouges voisins, ou sans nombres égaux ou rouges côte à côte.</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (Ctrl+B).</source>
        <translation>Génère un nouveau monde avec ces réglages (Ctrl+B).</translation>
    </message>
    <message>
        <source>The world on the board as text: copy it to share the world, or paste a code and press Load Code.</source>
        <translation>Le monde du plateau sous forme de texte : copiez-le pour partager le monde, ou collez un code et appuyez sur Charger.</translation>
    </message>
    <message>
        <source>Shows the world whose code is in the box.</source>
        <translation>Affiche le monde dont le code est dans le champ.</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 1 or 2.</source>
        <translation>Boîtes de base de cette édition : 1 ou 2.</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 to 2.</source>
        <translation>Extensions 5-6 joueurs de cette édition : 0 à 2.</translation>
    </message>
    <message>
        <source>Base game boxes of this edition: 0 or 1.</source>
        <translation>Boîtes de base de cette édition : 0 ou 1.</translation>
    </message>
    <message>
        <source>5-6 player extensions of this edition: 0 or 1.</source>
        <translation>Extensions 5-6 joueurs de cette édition : 0 ou 1.</translation>
    </message>
    <message>
        <source>How many tiles of this terrain a build may use, from none to all the sets at hand hold.</source>
        <translation>Nombre de tuiles de ce terrain qu’une génération peut utiliser, d’aucune à toutes celles des boîtes disponibles.</translation>
    </message>
    <message>
        <source>How many chips of this number a build may use, from none to all the sets at hand hold.</source>
        <translation>Nombre de jetons de ce nombre qu’une génération peut utiliser, d’aucun à tous ceux des boîtes disponibles.</translation>
    </message>
    <message>
        <source>How many ports of this kind a build may use, from none to all the sets at hand hold.</source>
        <translation>Nombre de ports de ce type qu’une génération peut utiliser, d’aucun à tous ceux des boîtes disponibles.</translation>
    </message>
</context>
<context>
    <name>CriterionWords</name>
    <message>
        <source>6 and 8 never neighbours</source>
        <translation>6 et 8 jamais voisins</translation>
    </message>
    <message>
        <source>6 and 8 neighbours %1 (none)</source>
        <translation>6 et 8 voisins %1 (aucun)</translation>
    </message>
    <message>
        <source>Equal numbers never neighbours</source>
        <translation>Nombres égaux jamais voisins</translation>
    </message>
    <message>
        <source>equal neighbours %1 (none)</source>
        <translation>voisins égaux %1 (aucun)</translation>
    </message>
    <message>
        <source>2 and 12 never neighbours</source>
        <translation>2 et 12 jamais voisins</translation>
    </message>
    <message>
        <source>2 and 12 neighbours %1 (none)</source>
        <translation>2 et 12 voisins %1 (aucun)</translation>
    </message>
    <message>
        <source>Largest same-terrain group at most</source>
        <translation>Plus grand groupe d’un même terrain au plus</translation>
    </message>
    <message>
        <source>group %1 (at most %2)</source>
        <translation>groupe %1 (au plus %2)</translation>
    </message>
    <message>
        <source>Pip spread at most</source>
        <translation>Écart de points au plus</translation>
    </message>
    <message>
        <source>pip spread %1 (at most %2)</source>
        <translation>écart de points %1 (au plus %2)</translation>
    </message>
    <message>
        <source>Corner value at most</source>
        <translation>Valeur d’intersection au plus</translation>
    </message>
    <message>
        <source>corner %1 (at most %2)</source>
        <translation>intersection %1 (au plus %2)</translation>
    </message>
    <message>
        <source>No 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation>Aucun port 2:1 sur le 6 ou 8 de sa propre ressource</translation>
    </message>
    <message>
        <source>unfair harbours %1 (none)</source>
        <translation>ports injustes %1 (aucun)</translation>
    </message>
    <message>
        <source>Every inland corner at least</source>
        <translation>Chaque intersection intérieure au moins</translation>
    </message>
    <message>
        <source>inland corner %1 (at least %2)</source>
        <translation>intersection intérieure %1 (au moins %2)</translation>
    </message>
    <message>
        <source>No number twice on one resource</source>
        <translation>Aucun nombre deux fois sur une ressource</translation>
    </message>
    <message>
        <source>repeated numbers %1 (none)</source>
        <translation>nombres répétés %1 (aucun)</translation>
    </message>
    <message>
        <source>Seat spread of the opening at most</source>
        <translation>Écart entre places de la mise en place au plus</translation>
    </message>
    <message>
        <source>seat spread %1 (at most %2)</source>
        <translation>écart entre places %1 (au plus %2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>misses: %1</source>
        <translation>manque : %1</translation>
    </message>
    <message>
        <source>sea</source>
        <translation>mer</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>desert</source>
        <translation>désert</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>3:1 harbour</source>
        <translation>port 3:1</translation>
    </message>
    <message>
        <source>%1 2:1 harbour</source>
        <translation>port 2:1 %1</translation>
    </message>
    <message>
        <source>%1 beside %2</source>
        <translation>%1 à côté de %2</translation>
    </message>
    <message>
        <source>sheep</source>
        <translation>laine</translation>
    </message>
    <message>
        <source>ore</source>
        <translation>minerai</translation>
    </message>
    <message>
        <source>wood</source>
        <translation>bois</translation>
    </message>
    <message>
        <source>clay</source>
        <translation>argile</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>blé</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>or</translation>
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
        <translation>Halvane Classic extension 5-6 joueurs</translation>
    </message>
    <message>
        <source>Halvane Tides</source>
        <translation>Halvane Tides</translation>
    </message>
    <message>
        <source>Halvane Tides 5-6 player extension</source>
        <translation>Halvane Tides extension 5-6 joueurs</translation>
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
        <translation>sud-ouest</translation>
    </message>
    <message>
        <source>west</source>
        <translation>ouest</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>nord-ouest</translation>
    </message>
    <message>
        <source>%1 (row %2, hex %3)</source>
        <translation>%1 (rangée %2, case %3)</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rangée %1 : %2</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Mise en place du plateau</translation>
    </message>
    <message>
        <source>Setup: %1</source>
        <translation>Mise en place : %1</translation>
    </message>
    <message>
        <source>Tiles (%1)</source>
        <translation>Tuiles (%1)</translation>
    </message>
    <message>
        <source>Number chips (%1)</source>
        <translation>Jetons numérotés (%1)</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>nombre %1</translation>
    </message>
    <message>
        <source>Harbours (%1)</source>
        <translation>Ports (%1)</translation>
    </message>
    <message>
        <source>Row by row, from the top, hexes from the left</source>
        <translation>Rangée par rangée depuis le haut, cases depuis la gauche</translation>
    </message>
    <message>
        <source>Then the harbours</source>
        <translation>Puis les ports</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rangée %1</translation>
    </message>
    <message>
        <source>Row %1, hex %2</source>
        <translation>Rangée %1, case %2</translation>
    </message>
    <message>
        <source>on the sea at row %1, hex %2, facing %3</source>
        <translation>en mer à la rangée %1, case %2, tourné vers le %3</translation>
    </message>
    <message>
        <source>facing %1</source>
        <translation>tourné vers le %1</translation>
    </message>
    <message>
        <source>equal numbers never neighbours</source>
        <translation>nombres égaux jamais voisins</translation>
    </message>
    <message>
        <source>largest same-terrain group at most %1</source>
        <translation>plus grand groupe d’un même terrain au plus %1</translation>
    </message>
    <message>
        <source>pip spread at most %1</source>
        <translation>écart de points au plus %1</translation>
    </message>
    <message>
        <source>corner value at most %1</source>
        <translation>valeur d’intersection au plus %1</translation>
    </message>
    <message>
        <source>no 2:1 harbour on its own resource&apos;s 6 or 8</source>
        <translation>aucun port 2:1 sur le 6 ou 8 de sa propre ressource</translation>
    </message>
    <message>
        <source>every inland corner at least %1</source>
        <translation>chaque intersection intérieure au moins %1</translation>
    </message>
    <message>
        <source>no number twice on one resource</source>
        <translation>aucun nombre deux fois sur une ressource</translation>
    </message>
    <message>
        <source>seat spread at most %1</source>
        <translation>écart entre places au plus %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation> ; </translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this Hexwright reads format %2.</source>
        <translation>Ce lien a été créé par un Hexwright plus récent (format %1) ; ce Hexwright lit le format %2.</translation>
    </message>
    <message>
        <source>This link holds no world code.</source>
        <translation>Ce lien ne contient aucun code de monde.</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Board &amp;Settings</source>
        <translation>&amp;Plateau</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>Terre et mer</translation>
    </message>
    <message>
        <source>Sea Tiles:</source>
        <translation>Mer :</translation>
    </message>
    <message>
        <source>Land Tiles:</source>
        <translation>Terre :</translation>
    </message>
    <message>
        <source>Ports:</source>
        <translation>Ports :</translation>
    </message>
    <message>
        <source>Build S&amp;ettings:</source>
        <translation>&amp;Génération :</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Méthode :</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation>Premières îles :</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>Autres îles :</translation>
    </message>
    <message>
        <source>Hill Factor:</source>
        <translation>Relief :</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>Nombre d’îles :</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>Île minimale :</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Nombres :</translation>
    </message>
    <message>
        <source>&amp;Build World</source>
        <translation>Gé&amp;nérer</translation>
    </message>
    <message>
        <source>&amp;World Code:</source>
        <translation>C&amp;ode :</translation>
    </message>
    <message>
        <source>&amp;Load Code</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>Preset &amp;Configurations:</source>
        <translation>Pré&amp;réglages :</translation>
    </message>
    <message>
        <source>Pastures:</source>
        <translation>Prés :</translation>
    </message>
    <message>
        <source>Mountains:</source>
        <translation>Monts :</translation>
    </message>
    <message>
        <source>Forests:</source>
        <translation>Forêts :</translation>
    </message>
    <message>
        <source>Hills:</source>
        <translation>Collines :</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>Champs :</translation>
    </message>
    <message>
        <source>Goldmines:</source>
        <translation>Or :</translation>
    </message>
    <message>
        <source>Deserts:</source>
        <translation>Déserts :</translation>
    </message>
    <message>
        <source>Sheep:</source>
        <translation>Laine :</translation>
    </message>
    <message>
        <source>Ore:</source>
        <translation>Minerai :</translation>
    </message>
    <message>
        <source>Wood:</source>
        <translation>Bois :</translation>
    </message>
    <message>
        <source>Clay:</source>
        <translation>Argile :</translation>
    </message>
    <message>
        <source>Wheat:</source>
        <translation>Blé :</translation>
    </message>
    <message>
        <source>Base Game:</source>
        <translation>Base :</translation>
    </message>
    <message>
        <source>5-6 Player:</source>
        <translation>5-6 joueurs :</translation>
    </message>
    <message>
        <source>L&amp;oad World Code...	Ctrl+O</source>
        <translation>&amp;Ouvrir un code de monde...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save World Code...	Ctrl+S</source>
        <translation>&amp;Enregistrer le code du monde...	Ctrl+S</translation>
    </message>
    <message>
        <source>Save World &amp;Image...	Ctrl+I</source>
        <translation>Enregistrer l’&amp;image du monde...	Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Print World Image...	Ctrl+P</source>
        <translation>Im&amp;primer l’image du monde...	Ctrl+P</translation>
    </message>
    <message>
        <source>Copy Share &amp;Link	Ctrl+L</source>
        <translation>Copier le &amp;lien de partage	Ctrl+L</translation>
    </message>
    <message>
        <source>Loa&amp;d Settings...</source>
        <translation>&amp;Charger des réglages...</translation>
    </message>
    <message>
        <source>S&amp;ave Settings...</source>
        <translation>Enregistrer les ré&amp;glages...</translation>
    </message>
    <message>
        <source>&amp;Reset Settings</source>
        <translation>&amp;Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Hide Configuration and Settings	Ctrl+H</source>
        <translation>&amp;Masquer la configuration et les réglages	Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Build World	Ctrl+B</source>
        <translation>Gé&amp;nérer un monde	Ctrl+B</translation>
    </message>
    <message>
        <source>Bac&amp;k	Alt+Left</source>
        <translation>Pré&amp;cédent	Alt+Left</translation>
    </message>
    <message>
        <source>&amp;Forward	Alt+Right</source>
        <translation>&amp;Suivant	Alt+Right</translation>
    </message>
    <message>
        <source>Ba&amp;lanced Builds...</source>
        <translation>Générations é&amp;quilibrées...</translation>
    </message>
    <message>
        <source>World S&amp;tatistics	Ctrl+T</source>
        <translation>S&amp;tatistiques du monde	Ctrl+T</translation>
    </message>
    <message>
        <source>Show Balance &amp;Marks	Ctrl+M</source>
        <translation>&amp;Afficher les marques d’équilibre	Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Set&amp;up Sheet	Ctrl+U</source>
        <translation>&amp;Fiche de mise en place	Ctrl+U</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Il n’y a aucune image à enregistrer.</translation>
    </message>
    <message>
        <source>There is not enough memory to encode the picture.</source>
        <translation>Il n’y a pas assez de mémoire pour encoder l’image.</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>Le PDF n’a pas pu être commencé.</translation>
    </message>
    <message>
        <source>The share link is too long for a QR code.</source>
        <translation>Le lien de partage est trop long pour un code QR.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>best corners (yellow: most pips)</source>
        <translation>meilleures intersections (jaune : le plus de points)</translation>
    </message>
    <message>
        <source>seats&apos; openings</source>
        <translation>départs des places</translation>
    </message>
    <message>
        <source>unfair 2:1 harbour</source>
        <translation>port 2:1 injuste</translation>
    </message>
    <message>
        <source>seats (snake order, two corners each)</source>
        <translation>places (ordre en serpent, deux intersections chacune)</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours:</source>
        <translation>Meilleures intersections et ports injustes :</translation>
    </message>
    <message>
        <source>Board picture</source>
        <translation>Image du plateau</translation>
    </message>
    <message>
        <source>The world&apos;s board</source>
        <translation>Le plateau du monde</translation>
    </message>
    <message>
        <source>This screen</source>
        <translation>Cet écran</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>As the system sets them</source>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Keep the screen on while a board is shown</source>
        <translation>Garder l’écran allumé tant qu’un plateau est affiché</translation>
    </message>
    <message>
        <source>The board in words</source>
        <translation>Le plateau en mots</translation>
    </message>
    <message>
        <source>World built.</source>
        <translation>Monde généré.</translation>
    </message>
    <message>
        <source>World built: balanced.</source>
        <translation>Monde généré : équilibré.</translation>
    </message>
    <message>
        <source>World built: not balanced; it misses: %1.</source>
        <translation>Monde généré : pas équilibré ; il manque : %1.</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Build World</source>
        <translation>Générer un monde</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Seed and balance</source>
        <translation>Graine et équilibre</translation>
    </message>
    <message>
        <source>Balanced builds</source>
        <translation>Générations équilibrées</translation>
    </message>
    <message>
        <source>A balanced world meets</source>
        <translation>Un monde équilibré remplit</translation>
    </message>
    <message>
        <source>Worlds to try at most</source>
        <translation>Mondes à essayer au plus</translation>
    </message>
    <message>
        <source>Seats in the opening</source>
        <translation>Places à la mise en place</translation>
    </message>
    <message>
        <source>Rearrange a near miss until it passes</source>
        <translation>Réarranger un monde presque bon jusqu’à ce qu’il convienne</translation>
    </message>
    <message>
        <source>Settings text and files</source>
        <translation>Texte des réglages et fichiers</translation>
    </message>
    <message>
        <source>Save Settings…</source>
        <translation>Enregistrer les réglages…</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Ouvrir des réglages…</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Show balance marks on the board</source>
        <translation>Afficher les marques d’équilibre sur le plateau</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save World Code…</source>
        <translation>Enregistrer le code du monde…</translation>
    </message>
    <message>
        <source>Open File…</source>
        <translation>Ouvrir un fichier…</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>as on this screen</source>
        <translation>comme sur cet écran</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Initial islands, die</source>
        <translation>Premières îles, dé</translation>
    </message>
    <message>
        <source>Initial islands, extra die</source>
        <translation>Premières îles, second dé</translation>
    </message>
    <message>
        <source>Initial islands, bonus</source>
        <translation>Premières îles, bonus</translation>
    </message>
    <message>
        <source>Remaining islands, bonus</source>
        <translation>Autres îles, bonus</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>Voulez-vous vraiment remettre tous les réglages par défaut ?</translation>
    </message>
    <message>
        <source>This text is %1 characters long; a world code or link is never longer than %2.</source>
        <translation>Ce texte fait %1 caractères ; un code de monde ou un lien ne dépasse jamais %2.</translation>
    </message>
    <message>
        <source>This world code is damaged or incomplete: it ends before the world does, or holds values no world has. Check that the whole link was copied.</source>
        <translation>Ce code de monde est abîmé ou incomplet : il s’arrête avant la fin du monde ou contient des valeurs qu’aucun monde n’a. Vérifiez que tout le lien a été copié.</translation>
    </message>
    <message>
        <source>Building…</source>
        <translation>Génération…</translation>
    </message>
    <message>
        <source>Stopped; the board shown is as it was.</source>
        <translation>Arrêté ; le plateau affiché reste tel qu’il était.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295, or empty.</source>
        <translation>La graine doit être un nombre entier de 0 à 4294967295, ou vide.</translation>
    </message>
    <message>
        <source>Seed %1. The link to build it again: %2</source>
        <translation>Graine %1. Le lien pour le générer à nouveau : %2</translation>
    </message>
    <message>
        <source>Built from the link&apos;s settings and seed; the link below opens this very world.</source>
        <translation>Généré à partir des réglages et de la graine du lien ; le lien ci-dessous ouvre ce monde même.</translation>
    </message>
    <message>
        <source>This settings text is %1 characters long; a settings text is never longer than %2.</source>
        <translation>Ce texte de réglages fait %1 caractères ; un texte de réglages ne dépasse jamais %2.</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>Selon le plateau (4 ou 6)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>As the browser sets it</source>
        <translation>Comme le navigateur</translation>
    </message>
    <message>
        <source>Preset Configurations</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Board Settings</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Tile Distribution</source>
        <translation>Terre et mer</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>Build Settings</source>
        <translation>Génération</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Boîtes</translation>
    </message>
    <message>
        <source>Halvane Classic, base game</source>
        <translation>Halvane Classic, base</translation>
    </message>
    <message>
        <source>Halvane Classic, 5-6 players</source>
        <translation>Halvane Classic, 5-6 joueurs</translation>
    </message>
    <message>
        <source>Halvane Tides, base game</source>
        <translation>Halvane Tides, base</translation>
    </message>
    <message>
        <source>Halvane Tides, 5-6 players</source>
        <translation>Halvane Tides, 5-6 joueurs</translation>
    </message>
    <message>
        <source>Halvane Keeps, base game</source>
        <translation>Halvane Keeps, base</translation>
    </message>
    <message>
        <source>Halvane Keeps, 5-6 players</source>
        <translation>Halvane Keeps, 5-6 joueurs</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>Réserve de terrains</translation>
    </message>
    <message>
        <source>Pastures</source>
        <translation>Prés</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Montagnes</translation>
    </message>
    <message>
        <source>Forests</source>
        <translation>Forêts</translation>
    </message>
    <message>
        <source>Hills</source>
        <translation>Collines</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>Goldmines</source>
        <translation>Mines d’or</translation>
    </message>
    <message>
        <source>Deserts</source>
        <translation>Déserts</translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation>Réserve de jetons</translation>
    </message>
    <message>
        <source>Chips 2</source>
        <translation>Jetons 2</translation>
    </message>
    <message>
        <source>Chips 3</source>
        <translation>Jetons 3</translation>
    </message>
    <message>
        <source>Chips 4</source>
        <translation>Jetons 4</translation>
    </message>
    <message>
        <source>Chips 5</source>
        <translation>Jetons 5</translation>
    </message>
    <message>
        <source>Chips 6</source>
        <translation>Jetons 6</translation>
    </message>
    <message>
        <source>Chips 8</source>
        <translation>Jetons 8</translation>
    </message>
    <message>
        <source>Chips 9</source>
        <translation>Jetons 9</translation>
    </message>
    <message>
        <source>Chips 10</source>
        <translation>Jetons 10</translation>
    </message>
    <message>
        <source>Chips 11</source>
        <translation>Jetons 11</translation>
    </message>
    <message>
        <source>Chips 12</source>
        <translation>Jetons 12</translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation>Réserve de ports</translation>
    </message>
    <message>
        <source>Sheep ports</source>
        <translation>Ports de laine</translation>
    </message>
    <message>
        <source>Ore ports</source>
        <translation>Ports de minerai</translation>
    </message>
    <message>
        <source>Wood ports</source>
        <translation>Ports de bois</translation>
    </message>
    <message>
        <source>Clay ports</source>
        <translation>Ports d’argile</translation>
    </message>
    <message>
        <source>Wheat ports</source>
        <translation>Ports de blé</translation>
    </message>
    <message>
        <source>3:1 ports</source>
        <translation>Ports 3:1</translation>
    </message>
    <message>
        <source>It read: “%1”</source>
        <translation>Il contenait : « %1 »</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>(empty: a new one each build)</source>
        <translation>(vide : une nouvelle à chaque génération)</translation>
    </message>
    <message>
        <source>random</source>
        <translation>au hasard</translation>
    </message>
    <message>
        <source>Works offline once loaded. No cookies, no tracking: the world lives in the link.</source>
        <translation>Fonctionne hors ligne une fois chargé. Ni cookies ni pistage : le monde tient dans le lien.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Mise en place</translation>
    </message>
    <message>
        <source>Lay it out</source>
        <translation>Disposer</translation>
    </message>
    <message>
        <source>One row at a time</source>
        <translation>Une rangée à la fois</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>None of the link&apos;s settings could be read, so the default settings were used with its seed; the link below opens this very world.</source>
        <translation>Aucun réglage du lien n’a pu être lu : les réglages par défaut ont servi avec sa graine ; le lien ci-dessous ouvre ce monde même.</translation>
    </message>
    <message>
        <source>Balanced: meets every chosen criterion.</source>
        <translation>Équilibré : remplit chaque critère choisi.</translation>
    </message>
    <message numerus="yes">
        <source>Not balanced: misses %1 of %n criteria.</source>
        <translation>
            <numerusform>Pas équilibré : manque %1 critère sur %n.</numerusform>
            <numerusform>Pas équilibré : manque %1 critères sur %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>seat</source>
        <translation>place</translation>
    </message>
    <message>
        <source>pips</source>
        <translation>points</translation>
    </message>
    <message>
        <source>corners</source>
        <translation>intersections</translation>
    </message>
    <message>
        <source>resource</source>
        <translation>ressource</translation>
    </message>
    <message>
        <source>hexes</source>
        <translation>cases</translation>
    </message>
    <message>
        <source>chips</source>
        <translation>jetons</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouges</translation>
    </message>
    <message>
        <source>group</source>
        <translation>groupe</translation>
    </message>
    <message>
        <source>pip spread</source>
        <translation>écart de points</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>meilleure intersection</translation>
    </message>
    <message>
        <source>least inland corner</source>
        <translation>intersection intérieure la plus faible</translation>
    </message>
    <message>
        <source>numbers repeated on a resource</source>
        <translation>nombres répétés sur une ressource</translation>
    </message>
    <message>
        <source>seat spread</source>
        <translation>écart entre places</translation>
    </message>
    <message>
        <source>neighbouring chips</source>
        <translation>jetons voisins</translation>
    </message>
    <message>
        <source>unfair harbours</source>
        <translation>ports injustes</translation>
    </message>
    <message>
        <source>equal</source>
        <translation>égaux</translation>
    </message>
    <message>
        <source>2 and 12:</source>
        <translation>2 et 12 :</translation>
    </message>
    <message>
        <source>Drawing the board…</source>
        <translation>Dessin du plateau…</translation>
    </message>
    <message>
        <source>Show it</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Keep this board</source>
        <translation>Garder ce plateau</translation>
    </message>
    <message>
        <source>The best so far misses: %1.</source>
        <translation>Le meilleur jusqu’ici manque : %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n worlds tried.</source>
        <translation>
            <numerusform>%1 sur %n monde essayé.</numerusform>
            <numerusform>%1 sur %n mondes essayés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Fit the board</source>
        <translation>Ajuster le plateau</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Monde</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panneaux</translation>
    </message>
    <message>
        <source>Settings text</source>
        <translation>Texte de réglages</translation>
    </message>
    <message>
        <source>(as hexwright-cli settings and settings files hold it; paste one to set every control)</source>
        <translation>(tel que hexwright-cli settings et les fichiers de réglages le contiennent ; collez-en un pour régler chaque contrôle)</translation>
    </message>
    <message>
        <source>Link to this world</source>
        <translation>Lien vers ce monde</translation>
    </message>
    <message>
        <source>World code</source>
        <translation>Code de monde</translation>
    </message>
    <message>
        <source>(or a link to a world)</source>
        <translation>(ou un lien vers un monde)</translation>
    </message>
    <message>
        <source>This link is far too long to be a Hexwright link.</source>
        <translation>Ce lien est bien trop long pour être un lien Hexwright.</translation>
    </message>
    <message>
        <source>This link is damaged: it holds a broken %-escape.</source>
        <translation>Ce lien est abîmé : il contient un échappement % cassé.</translation>
    </message>
    <message>
        <source>This link was made by a newer Hexwright (format %1); this page reads format %2.</source>
        <translation>Ce lien a été créé par un Hexwright plus récent (format %1) ; cette page lit le format %2.</translation>
    </message>
    <message>
        <source>The world code in this link is too long to be a world.</source>
        <translation>Le code de monde de ce lien est trop long pour être un monde.</translation>
    </message>
    <message>
        <source>The seed in this build link must be a whole number from 0 to 4294967295.</source>
        <translation>La graine de ce lien de génération doit être un nombre entier de 0 à 4294967295.</translation>
    </message>
    <message>
        <source>The preset in this build link must be 0 to 7.</source>
        <translation>Le préréglage de ce lien de génération doit aller de 0 à 7.</translation>
    </message>
    <message>
        <source>The method in this build link must be 0 to 3.</source>
        <translation>La méthode de ce lien de génération doit aller de 0 à 3.</translation>
    </message>
    <message>
        <source>The tries in this build link must be a whole number.</source>
        <translation>Les essais de ce lien de génération doivent être un nombre entier.</translation>
    </message>
    <message>
        <source>This link holds neither a world nor a build.</source>
        <translation>Ce lien ne contient ni un monde ni une génération.</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <translation>Code QR du lien</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>ÉCHEC</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>réussi</translation>
    </message>
    <message>
        <source>balanced: yes</source>
        <translation>équilibré : oui</translation>
    </message>
    <message>
        <source>balanced: no</source>
        <translation>équilibré : non</translation>
    </message>
    <message>
        <source>%1, bound</source>
        <translation>%1, limite</translation>
    </message>
    <message>
        <source>Builds a new world with these settings (B).</source>
        <translation>Génère un nouveau monde avec ces réglages (B).</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>Press B to build a new world (while no text box has the focus).</source>
        <translation>Appuyez sur B pour générer un nouveau monde (quand aucun champ de texte n’a le focus).</translation>
    </message>
</context>
<context>
    <name>PoolShortage</name>
    <message numerus="yes">
        <source>The land pool is too small by %n tile(s). Either increase the number of lands in the land pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>Il manque %n tuile à la réserve de terrains. Augmentez le nombre de terrains dans la réserve de terrains, ou diminuez le nombre de tuiles de terre utilisées.</numerusform>
            <numerusform>Il manque %n tuiles à la réserve de terrains. Augmentez le nombre de terrains dans la réserve de terrains, ou diminuez le nombre de tuiles de terre utilisées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The number pool is too small by %n chip(s). Either increase the number of numbers in the number pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>Il manque %n jeton à la réserve de jetons. Augmentez le nombre de jetons numérotés dans la réserve de jetons, ou diminuez le nombre de tuiles de terre utilisées.</numerusform>
            <numerusform>Il manque %n jetons à la réserve de jetons. Augmentez le nombre de jetons numérotés dans la réserve de jetons, ou diminuez le nombre de tuiles de terre utilisées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The port pool is too small by %n piece(s). Either increase the number of ports in the port pool, or decrease the number of ports to be used.</source>
        <translation>
            <numerusform>Il manque %n pièce à la réserve de ports. Augmentez le nombre de ports dans la réserve de ports, ou diminuez le nombre de ports utilisés.</numerusform>
            <numerusform>Il manque %n pièces à la réserve de ports. Augmentez le nombre de ports dans la réserve de ports, ou diminuez le nombre de ports utilisés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are not enough sea hexes to fill all of the empty spaces. Please increase the number of land tiles used by at least %n.</source>
        <translation>
            <numerusform>Il n’y a pas assez de cases de mer pour remplir toutes les places vides. Augmentez le nombre de tuiles de terre utilisées d’au moins %n.</numerusform>
            <numerusform>Il n’y a pas assez de cases de mer pour remplir toutes les places vides. Augmentez le nombre de tuiles de terre utilisées d’au moins %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>The profile %1 is larger than any profile Hexwright writes, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>Le profil %1 est plus grand que tout profil écrit par Hexwright : Hexwright démarre avec ses valeurs par défaut et le laisse tel quel.</translation>
    </message>
    <message>
        <source>The profile %1 is not a file but a pipe or a device, so Hexwright starts with its defaults and leaves it as it is.</source>
        <translation>Le profil %1 n’est pas un fichier mais un tube ou un périphérique : Hexwright démarre avec ses valeurs par défaut et le laisse tel quel.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Random Tiles</source>
        <translation>Tuiles au hasard</translation>
    </message>
    <message>
        <source>Dice Islands</source>
        <translation>Îles aux dés</translation>
    </message>
    <message>
        <source>Terrain Generator</source>
        <translation>Générateur de relief</translation>
    </message>
    <message>
        <source>Rivers</source>
        <translation>Rivières</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Immédiate</translation>
    </message>
    <message>
        <source>Any Combination</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>No Red Near Other Red</source>
        <translation>Rouges séparés</translation>
    </message>
    <message>
        <source>No Same or Red Adjacent</source>
        <translation>Égaux et rouges séparés</translation>
    </message>
    <message>
        <source>Initial Islands:</source>
        <translation>Premières îles :</translation>
    </message>
    <message>
        <source>Remaining Islands:</source>
        <translation>Autres îles :</translation>
    </message>
    <message>
        <source>Number of Islands:</source>
        <translation>Nombre d’îles :</translation>
    </message>
    <message>
        <source>Minimum Island Area:</source>
        <translation>Île minimale :</translation>
    </message>
    <message>
        <source>Maximum World Size</source>
        <translation>Monde maximal</translation>
    </message>
    <message>
        <source>Sea Tiles: %1</source>
        <translation>Mer : %1</translation>
    </message>
    <message>
        <source>Land Tiles: %1</source>
        <translation>Terre : %1</translation>
    </message>
    <message>
        <source>Hill Factor: %1</source>
        <translation>Relief : %1</translation>
    </message>
    <message>
        <source>32 Hexes (Rectangle)</source>
        <translation>32 cases (rectangle)</translation>
    </message>
    <message>
        <source>39 Hexes (Rectangle)</source>
        <translation>39 cases (rectangle)</translation>
    </message>
    <message>
        <source>46 Hexes (Rectangle)</source>
        <translation>46 cases (rectangle)</translation>
    </message>
    <message>
        <source>53 Hexes (Rectangle)</source>
        <translation>53 cases (rectangle)</translation>
    </message>
    <message>
        <source>60 Hexes (Rectangle)</source>
        <translation>60 cases (rectangle)</translation>
    </message>
    <message>
        <source>67 Hexes (Rectangle)</source>
        <translation>67 cases (rectangle)</translation>
    </message>
    <message>
        <source>19 Hexes (Hexagon + Water)</source>
        <translation>19 cases (hexagone + eau)</translation>
    </message>
    <message>
        <source>30 Hexes (Hexagon + Water)</source>
        <translation>30 cases (hexagone + eau)</translation>
    </message>
    <message>
        <source>36 Hexes (Hexagon + Barbarians)</source>
        <translation>36 cases (hexagone + barbares)</translation>
    </message>
    <message>
        <source>37 Hexes (Hexagon)</source>
        <translation>37 cases (hexagone)</translation>
    </message>
    <message>
        <source>38 Hexes (Hexagon + Peninsula)</source>
        <translation>38 cases (hexagone + péninsule)</translation>
    </message>
    <message>
        <source>51 Hexes (Hexagon + Barbarians)</source>
        <translation>51 cases (hexagone + barbares)</translation>
    </message>
    <message>
        <source>52 Hexes (Hexagon)</source>
        <translation>52 cases (hexagone)</translation>
    </message>
    <message>
        <source>53 Hexes (Hexagon + Peninsula)</source>
        <translation>53 cases (hexagone + péninsule)</translation>
    </message>
</context>
<context>
    <name>ShareStrip</name>
    <message>
        <source>Scan to open this world</source>
        <translation>Scannez pour ouvrir ce monde</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Share Link</source>
        <translation>Lien de partage</translation>
    </message>
    <message>
        <source>Print a &amp;QR code of the share link</source>
        <translation>Imprimer un code &amp;QR du lien de partage</translation>
    </message>
    <message>
        <source>Print the &amp;setup sheet</source>
        <translation>Imprimer la &amp;fiche de mise en place</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder.</source>
        <translation>C’est un dossier.</translation>
    </message>
</context>
<context>
    <name>WorldVerdict</name>
    <message>
        <source>not a complete world code</source>
        <translation>code de monde incomplet</translation>
    </message>
    <message numerus="yes">
        <source>Not a finished world: %n hexes carry chips no build gives them.</source>
        <translation>
            <numerusform>Monde inachevé : %n case porte un jeton qu’aucune génération ne lui donne.</numerusform>
            <numerusform>Monde inachevé : %n cases portent des jetons qu’aucune génération ne leur donne.</numerusform>
        </translation>
    </message>
    <message>
        <source>not a finished world</source>
        <translation>monde inachevé</translation>
    </message>
    <message>
        <source>Not a complete world code: these are the figures of what it decoded to.</source>
        <translation>Code de monde incomplet : voici les chiffres de ce qu’il a donné.</translation>
    </message>
    <message>
        <source> Rearranged: chips, tiles and harbours were moved to meet the criteria.</source>
        <translation> Réarrangé : jetons, tuiles et ports ont été déplacés pour remplir les critères.</translation>
    </message>
    <message>
        <source>balanced, rearranged</source>
        <translation>équilibré, réarrangé</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>équilibré</translation>
    </message>
    <message>
        <source>Fair: every chosen criterion is met.</source>
        <translation>Juste : chaque critère choisi est rempli.</translation>
    </message>
    <message>
        <source>Not fair. Missed: %1.</source>
        <translation>Pas juste. Manqué : %1.</translation>
    </message>
    <message>
        <source>building...</source>
        <translation>génération...</translation>
    </message>
    <message numerus="yes">
        <source>%n hexes of the board are empty</source>
        <translation>
            <numerusform>%n case du plateau est vide</numerusform>
            <numerusform>%n cases du plateau sont vides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harbours face no land</source>
        <translation>
            <numerusform>%n port ne fait face à aucune terre</numerusform>
            <numerusform>%n ports ne font face à aucune terre</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a finished world: %1. No build leaves a board so.</source>
        <translation>Monde inachevé : %1. Aucune génération ne laisse un plateau ainsi.</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>no world yet</source>
        <translation>pas encore de monde</translation>
    </message>
    <message>
        <source>No world yet: build one, or load a world code.</source>
        <translation>Pas encore de monde : générez-en un, ou chargez un code de monde.</translation>
    </message>
</context>
<context>
    <name>hexwright::CAboutDlg</name>
    <message>
        <source>About Hexwright</source>
        <translation>À propos de Hexwright</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Site web :</translation>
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
        <translation>Générations équilibrées</translation>
    </message>
    <message>
        <source>&amp;Build only balanced worlds</source>
        <translation>Ne générer que des mondes é&amp;quilibrés</translation>
    </message>
    <message>
        <source>A balanced world has</source>
        <translation>Un monde équilibré a</translation>
    </message>
    <message>
        <source>As the board is made for (4 or 6)</source>
        <translation>Selon le plateau (4 ou 6)</translation>
    </message>
    <message>
        <source>&amp;Seats in the opening:</source>
        <translation>&amp;Places à la mise en place :</translation>
    </message>
    <message>
        <source>&amp;Rearrange the nearest world when none of the first passes</source>
        <translation>&amp;Réarranger le monde le plus proche si aucun des premiers ne convient</translation>
    </message>
    <message>
        <source>&amp;Worlds to try at most:</source>
        <translation>&amp;Mondes à essayer au plus :</translation>
    </message>
    <message>
        <source>Build World tries worlds until one meets every criterion ticked below.</source>
        <translation>Générer essaie des mondes jusqu’à ce que l’un remplisse chaque critère coché ci-dessous.</translation>
    </message>
    <message>
        <source>How many players take two corners each in the opening, whose seat spread is judged and whose corners the board numbers.</source>
        <translation>Nombre de joueurs qui prennent deux intersections chacun à la mise en place ; leur écart est jugé et le plateau numérote leurs intersections.</translation>
    </message>
    <message>
        <source>When the first worlds tried all miss, the nearest one has its chips, tiles and harbours swapped about until it passes.</source>
        <translation>Quand tous les premiers mondes échouent, le plus proche voit ses jetons, tuiles et ports échangés jusqu’à ce qu’il convienne.</translation>
    </message>
    <message>
        <source>The search gives up after this many worlds and shows the nearest.</source>
        <translation>La recherche abandonne après ce nombre de mondes et montre le plus proche.</translation>
    </message>
    <message>
        <source>Keep these criteria.</source>
        <translation>Garder ces critères.</translation>
    </message>
    <message>
        <source>Leave the criteria as they were.</source>
        <translation>Laisser les critères comme avant.</translation>
    </message>
    <message>
        <source>No two neighbouring hexes both carry a red 6 or 8, the likeliest rolls.</source>
        <translation>Deux cases voisines ne portent jamais toutes deux un 6 ou un 8 rouge, les jets les plus probables.</translation>
    </message>
    <message>
        <source>No two neighbouring hexes carry the same number.</source>
        <translation>Deux cases voisines ne portent jamais le même nombre.</translation>
    </message>
    <message>
        <source>No 2 and 12, the rarest rolls, on neighbouring hexes.</source>
        <translation>Pas de 2 et de 12, les jets les plus rares, sur des cases voisines.</translation>
    </message>
    <message>
        <source>The most hexes of one terrain that touch one another in one patch.</source>
        <translation>Le plus de cases d’un même terrain qui se touchent d’un seul tenant.</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest: the smaller, the fairer the trade.</source>
        <translation>Le plus de points d’une ressource moins le moins : plus c’est petit, plus le commerce est juste.</translation>
    </message>
    <message>
        <source>The pips of the three hexes that meet at the best corner, what the strongest start earns.</source>
        <translation>Les points des trois cases de la meilleure intersection, ce que rapporte le départ le plus fort.</translation>
    </message>
    <message>
        <source>No 2:1 harbour beside a red chip of its own resource, which would trade the likeliest income at the best rate.</source>
        <translation>Aucun port 2:1 à côté d’un jeton rouge de sa ressource, qui échangerait le revenu le plus probable au meilleur taux.</translation>
    </message>
    <message>
        <source>Every corner of three land hexes earns at least this many pips, so that no inland start is worthless.</source>
        <translation>Chaque intersection de trois cases de terre rapporte au moins ce nombre de points, pour qu’aucun départ intérieur ne soit sans valeur.</translation>
    </message>
    <message>
        <source>The hexes of one resource all carry different numbers.</source>
        <translation>Les cases d’une ressource portent toutes des nombres différents.</translation>
    </message>
    <message>
        <source>The pips of the best seat&apos;s two opening corners minus the worst seat&apos;s, with the seats choosing in snake order.</source>
        <translation>Les points des deux intersections de départ de la meilleure place moins ceux de la pire, les places choisissant en serpent.</translation>
    </message>
</context>
<context>
    <name>hexwright::CConfigTabCtrl</name>
    <message>
        <source>Sets</source>
        <translation>Boîtes</translation>
    </message>
    <message>
        <source>Land Pool</source>
        <translation>Terrains</translation>
    </message>
    <message>
        <source>Number Pool</source>
        <translation>Jetons</translation>
    </message>
    <message>
        <source>Port Pool</source>
        <translation>Ports</translation>
    </message>
</context>
<context>
    <name>hexwright::CMainDlg</name>
    <message>
        <source>Looking for a balanced world...</source>
        <translation>Recherche d’un monde équilibré...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>It meets every criterion.</source>
        <translation>Il remplit chaque critère.</translation>
    </message>
    <message>
        <source>It misses: %1.</source>
        <translation>Il manque : %1.</translation>
    </message>
    <message>
        <source>Stopped after %1 worlds. Show the best one found? %2</source>
        <translation>Arrêté après %1 mondes. Afficher le meilleur trouvé ? %2</translation>
    </message>
    <message>
        <source>None of the %1 worlds tried meets every criterion. This one misses: %2.</source>
        <translation>Aucun des %1 mondes essayés ne remplit chaque critère. Celui-ci manque : %2.</translation>
    </message>
    <message>
        <source>Halvane World Codes (*.hwc)</source>
        <translation>Codes de monde Halvane (*.hwc)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Hexwright Settings (*.hws)</source>
        <translation>Réglages Hexwright (*.hws)</translation>
    </message>
    <message>
        <source>Could not save the file: </source>
        <translation>Impossible d’enregistrer le fichier : </translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default?</source>
        <translation>Voulez-vous vraiment remettre tous les réglages par défaut ?</translation>
    </message>
    <message>
        <source>Could not open the file: </source>
        <translation>Impossible d’ouvrir le fichier : </translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>Lan&amp;gue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>No printer is available; print to a PDF file instead.</source>
        <translation>Aucune imprimante disponible ; imprimez plutôt dans un fichier PDF.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the job.</source>
        <translation>L’imprimante %1 n’a pas accepté la tâche.</translation>
    </message>
    <message>
        <source>Could not print the world image.
</source>
        <translation>Impossible d’imprimer l’image du monde.
</translation>
    </message>
    <message numerus="yes">
        <source>Saving to an image requires the %1 image writer(s) of the Qt image plugins, which could not be found. You can download them with your system&apos;s Qt packages. Would you like to go to the download page now?</source>
        <translation>
            <numerusform>L’enregistrement en image demande le module d’écriture %1 des greffons d’image Qt, introuvable. Vous pouvez l’obtenir avec les paquets Qt de votre système. Aller à la page de téléchargement maintenant ?</numerusform>
            <numerusform>L’enregistrement en image demande les modules d’écriture %1 des greffons d’image Qt, introuvables. Vous pouvez les obtenir avec les paquets Qt de votre système. Aller à la page de téléchargement maintenant ?</numerusform>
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
        <translation>Bitmap Windows (*.bmp)</translation>
    </message>
    <message>
        <source>Could not save the image: </source>
        <translation>Impossible d’enregistrer l’image : </translation>
    </message>
    <message>
        <source>Portable Network Graphics, 4 times larger (*.png)</source>
        <translation>Portable Network Graphics, 4 fois plus grand (*.png)</translation>
    </message>
    <message>
        <source>There is no world yet: build one, or load a world code.</source>
        <translation>Il n’y a pas encore de monde : générez-en un, ou chargez un code de monde.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 values in this settings file could not be read and took their defaults.</source>
        <translation>
            <numerusform>%n des %1 valeurs de ce fichier de réglages n’a pas pu être lue et a pris sa valeur par défaut.</numerusform>
            <numerusform>%n des %1 valeurs de ce fichier de réglages n’ont pas pu être lues et ont pris leur valeur par défaut.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are not enough sea hexes to fill all of the empty spaces, and the land and number pools cannot give the land tiles that would take their place. Choose a smaller board, or add sets or pieces to the pools.</source>
        <translation>Il n’y a pas assez de cases de mer pour remplir toutes les places vides, et les réserves de terrains et de jetons ne peuvent pas fournir les tuiles de terre qui les remplaceraient. Choisissez un plateau plus petit, ou ajoutez des boîtes ou des pièces aux réserves.</translation>
    </message>
    <message>
        <source>Set the land tiles to %1, so that the sea of the sets fills the board, and build?</source>
        <translation>Régler la terre à %1 tuiles, pour que la mer des boîtes remplisse le plateau, et générer ?</translation>
    </message>
    <message>
        <source>Hexwright world</source>
        <translation>Monde Hexwright</translation>
    </message>
</context>
<context>
    <name>hexwright::CSetupDlg</name>
    <message>
        <source>Setup Sheet</source>
        <translation>Fiche de mise en place</translation>
    </message>
    <message>
        <source>One &amp;row at a time</source>
        <translation>Une &amp;rangée à la fois</translation>
    </message>
    <message>
        <source>&amp;Lay It Out</source>
        <translation>&amp;Disposer</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Building a world...</source>
        <translation>Génération d’un monde...</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
</context>
<context>
    <name>hexwright::CStatisticsDlg</name>
    <message>
        <source>Seat</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Pips</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>First corner</source>
        <translation>Première intersection</translation>
    </message>
    <message>
        <source>Second corner</source>
        <translation>Deuxième intersection</translation>
    </message>
    <message>
        <source>World Statistics</source>
        <translation>Statistiques du monde</translation>
    </message>
    <message>
        <source>Opening (snake order)</source>
        <translation>Mise en place (ordre en serpent)</translation>
    </message>
    <message>
        <source>Marks on the board:</source>
        <translation>Marques sur le plateau :</translation>
    </message>
    <message>
        <source>best corner</source>
        <translation>meilleure intersection</translation>
    </message>
    <message>
        <source>other high corners</source>
        <translation>autres bonnes intersections</translation>
    </message>
    <message>
        <source>unfair harbour</source>
        <translation>port injuste</translation>
    </message>
    <message>
        <source>A disc&apos;s figure is the corner&apos;s value in pips, not a number chip.</source>
        <translation>Le chiffre d’un disque est la valeur de l’intersection en points, pas un jeton numéroté.</translation>
    </message>
    <message>
        <source>Pip spread: %1</source>
        <translation>Écart de points : %1</translation>
    </message>
    <message>
        <source>Best corner: %1</source>
        <translation>Meilleure intersection : %1</translation>
    </message>
    <message>
        <source>Neighbouring chips: %1 red, %2 equal, %3 of 2 and 12</source>
        <translation>Jetons voisins : %1 rouges, %2 égaux, %3 de 2 et 12</translation>
    </message>
    <message>
        <source>Unfair harbours: %1</source>
        <translation>Ports injustes : %1</translation>
    </message>
    <message>
        <source>Seat spread: %1</source>
        <translation>Écart entre places : %1</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ressource</translation>
    </message>
    <message>
        <source>Hexes</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>Hexes of this terrain on the board.</source>
        <translation>Cases de ce terrain sur le plateau.</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>Jetons</translation>
    </message>
    <message>
        <source>Hexes of this terrain that carry a number chip.</source>
        <translation>Cases de ce terrain qui portent un jeton numéroté.</translation>
    </message>
    <message>
        <source>The dots on its chips: how many of the 36 rolls of two dice pay this resource. A 6 or 8 has 5, a 2 or 12 has 1.</source>
        <translation>Les points de ses jetons : combien des 36 jets de deux dés rapportent cette ressource. Un 6 ou un 8 en a 5, un 2 ou un 12 en a 1.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouges</translation>
    </message>
    <message>
        <source>Its chips showing a red 6 or 8, the likeliest rolls.</source>
        <translation>Ses jetons portant un 6 ou un 8 rouge, les jets les plus probables.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>The most hexes of this terrain that touch one another in one patch.</source>
        <translation>Le plus de cases de ce terrain qui se touchent d’un seul tenant.</translation>
    </message>
    <message>
        <source>Share of pips</source>
        <translation>Part des points</translation>
    </message>
    <message>
        <source>Its pips against the resource with the most.</source>
        <translation>Ses points par rapport à la ressource qui en a le plus.</translation>
    </message>
    <message>
        <source>The most pips of a traded resource minus the fewest, among those on the board: the smaller, the fairer the trade.</source>
        <translation>Le plus de points d’une ressource moins le moins, parmi celles du plateau : plus c’est petit, plus le commerce est juste.</translation>
    </message>
    <message>
        <source>A corner&apos;s value is the pips of the three hexes that meet there, what a settlement on it earns: the best corner is the strongest start.</source>
        <translation>La valeur d’une intersection est la somme des points des trois cases qui s’y rejoignent, ce que rapporte une colonie : la meilleure intersection est le départ le plus fort.</translation>
    </message>
    <message>
        <source>Pairs of neighbouring hexes whose chips are both red, the same number, or a 2 and a 12.</source>
        <translation>Paires de cases voisines dont les jetons sont tous deux rouges, du même nombre, ou un 2 et un 12.</translation>
    </message>
    <message>
        <source>2:1 harbours beside a red chip of their own resource, which trade the likeliest income at the best rate.</source>
        <translation>Ports 2:1 à côté d’un jeton rouge de leur propre ressource, qui échangent le revenu le plus probable au meilleur taux.</translation>
    </message>
    <message>
        <source>(point at a seat or a corner to light it on the board)</source>
        <translation>(pointez une place ou une intersection pour l’éclairer sur le plateau)</translation>
    </message>
    <message>
        <source>Best corners and unfair harbours (point at one to light it on the board):</source>
        <translation>Meilleures intersections et ports injustes (pointez-en un pour l’éclairer) :</translation>
    </message>
    <message>
        <source>a seat&apos;s opening corner</source>
        <translation>intersection de départ d’une place</translation>
    </message>
</context>
</TS>
