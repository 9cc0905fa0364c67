<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Page</name>
    <message numerus="yes">
        <source>Not balanced: misses %1 of %n criteria.</source>
        <translation>
            <numerusform>Not balanced: misses %1 of %n criteria.</numerusform>
            <numerusform>Not balanced: misses %1 of %n criteria.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n worlds tried.</source>
        <translation>
            <numerusform>%1 of %n world tried.</numerusform>
            <numerusform>%1 of %n worlds tried.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PoolShortage</name>
    <message numerus="yes">
        <source>The land pool is too small by %n tile(s). Either increase the number of lands in the land pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>The land pool is too small by %n tile. Either increase the number of lands in the land pool, or decrease the number of land tiles to be used.</numerusform>
            <numerusform>The land pool is too small by %n tiles. Either increase the number of lands in the land pool, or decrease the number of land tiles to be used.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The number pool is too small by %n chip(s). Either increase the number of numbers in the number pool, or decrease the number of land tiles to be used.</source>
        <translation>
            <numerusform>The number pool is too small by %n chip. Either increase the number of numbers in the number pool, or decrease the number of land tiles to be used.</numerusform>
            <numerusform>The number pool is too small by %n chips. Either increase the number of numbers in the number pool, or decrease the number of land tiles to be used.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The port pool is too small by %n piece(s). Either increase the number of ports in the port pool, or decrease the number of ports to be used.</source>
        <translation>
            <numerusform>The port pool is too small by %n piece. Either increase the number of ports in the port pool, or decrease the number of ports to be used.</numerusform>
            <numerusform>The port pool is too small by %n pieces. Either increase the number of ports in the port pool, or decrease the number of ports to be used.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are not enough sea hexes to fill all of the empty spaces. Please increase the number of land tiles used by at least %n.</source>
        <translation>
            <numerusform>There are not enough sea hexes to fill all of the empty spaces. Please increase the number of land tiles used by at least %n.</numerusform>
            <numerusform>There are not enough sea hexes to fill all of the empty spaces. Please increase the number of land tiles used by at least %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WorldVerdict</name>
    <message numerus="yes">
        <source>Not a finished world: %n hexes carry chips no build gives them.</source>
        <translation>
            <numerusform>Not a finished world: a hex carries a chip no build gives it.</numerusform>
            <numerusform>Not a finished world: %n hexes carry chips no build gives them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hexes of the board are empty</source>
        <translation>
            <numerusform>a hex of the board is empty</numerusform>
            <numerusform>%n hexes of the board are empty</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harbours face no land</source>
        <translation>
            <numerusform>a harbour faces no land</numerusform>
            <numerusform>%n harbours face no land</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hexwright::CMainDlg</name>
    <message numerus="yes">
        <source>Saving to an image requires the %1 image writer(s) of the Qt image plugins, which could not be found. You can download them with your system&apos;s Qt packages. Would you like to go to the download page now?</source>
        <translation>
            <numerusform>Saving to an image requires the %1 image writer of the Qt image plugins, which could not be found. You can download them with your system&apos;s Qt packages. Would you like to go to the download page now?</numerusform>
            <numerusform>Saving to an image requires the %1 image writers of the Qt image plugins, which could not be found. You can download them with your system&apos;s Qt packages. Would you like to go to the download page now?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 values in this settings file could not be read and took their defaults.</source>
        <translation>
            <numerusform>%n of the %1 values in this settings file could not be read and took their defaults.</numerusform>
            <numerusform>%n of the %1 values in this settings file could not be read and took their defaults.</numerusform>
        </translation>
    </message>
</context>
</TS>
