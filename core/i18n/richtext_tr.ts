<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.unreadable">
        <source>The document is damaged or in a format that cannot be read.</source>
        <translation>Belge hasarlı ya da okunamayan bir biçimde.</translation>
    </message>
    <message id="rich.pdf_failed">
        <source>The document could not be turned into a PDF.</source>
        <translation>Belge PDF'ye dönüştürülemedi.</translation>
    </message>
</context>
</TS>
