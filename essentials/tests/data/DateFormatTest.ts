<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Core::Utils::Types</name>
    <message>
        <source>DateFormat</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>DateFormatShort</source>
        <translation>d.M.yyyy</translation>
    </message>
</context>
<context>
    <name>Common_10</name>
    <message>
        <source>Locale</source>
        <translation>de_DE</translation>
    </message>
    <message>
        <source>IconsFrom</source>
        <translation>Symbole von %1</translation>
    </message>
</context>
</TS>
