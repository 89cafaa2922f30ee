<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="md.rich_text_copied">
        <source>Rich text copied</source>
        <translation>リッチテキストをコピーしました</translation>
    </message>
</context>
</TS>
