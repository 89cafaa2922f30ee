<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="archive.details">
        <source>%1 · %2 compressed</source>
        <translation>%1 · %2 compressed</translation>
    </message>
    <message id="folder.empty">
        <source>Nothing here</source>
        <translation>Nothing here</translation>
    </message>
</context>
</TS>
