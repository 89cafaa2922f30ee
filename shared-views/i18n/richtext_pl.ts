<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="md.rich_text_copied">
        <source>Rich text copied</source>
        <translation>Skopiowano tekst sformatowany</translation>
    </message>
</context>
</TS>
