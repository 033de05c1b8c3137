<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>platform</name>
    <message>
        <source>The translation %1.qm is not in %2: the texts stay in English.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
