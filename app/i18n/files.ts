<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="inspection.too_large">
        <source>This file is too large to open.</source>
        <translation>This file is too large to open.</translation>
    </message>
    <message id="inspection.timeout">
        <source>The inspection took too long and was stopped.</source>
        <translation>The inspection took too long and was stopped.</translation>
    </message>
    <message id="inspection.command_failed">
        <source>The inspection tool reported an error.</source>
        <translation>The inspection tool reported an error.</translation>
    </message>
    <message id="quicklook.unsupported">
        <source>This action is not available in the Quick Look preview.</source>
        <translation>This action is not available in the Quick Look preview.</translation>
    </message>
    <message id="error.load_failed">
        <source>Could not open the file</source>
        <translation>Could not open the file</translation>
    </message>
    <message id="ai.slot.image">
        <source>Enhance Image</source>
        <translation>Enhance Image</translation>
    </message>
    <message id="ai.slot.video">
        <source>Transcribe Video</source>
        <translation>Transcribe Video</translation>
    </message>
    <message id="ai.slot.audio">
        <source>Transcribe Audio</source>
        <translation>Transcribe Audio</translation>
    </message>
</context>
</TS>
