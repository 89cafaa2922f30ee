<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="error.cancelled">
        <source>The operation was cancelled.</source>
        <translation>The operation was cancelled.</translation>
    </message>
    <message id="inspection.too_large">
        <source>This file is too large for Quick Look. Open it in Brevix to see all of it.</source>
        <translation>This file is too large for Quick Look. Open it in Brevix to see all of it.</translation>
    </message>
    <message id="error.load_failed">
        <source>Could not preview the file</source>
        <translation>Could not preview the file</translation>
    </message>
</context>
</TS>
