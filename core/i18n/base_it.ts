<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.cancelled">
        <source>The operation was cancelled.</source>
        <translation>Operazione annullata.</translation>
    </message>
    <message id="inspection.too_large">
        <source>This file is too large to open.</source>
        <translation>Questo file è troppo grande per essere aperto.</translation>
    </message>
</context>
</TS>
