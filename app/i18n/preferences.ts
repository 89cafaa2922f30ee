<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="settings.appearance.system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="settings.appearance.light">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="settings.appearance.dark">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="settings.language.system">
        <source>System language</source>
        <translation>System language</translation>
    </message>
    <message id="alert.unsaved.title">
        <source>Do you want to save the changes you made?</source>
        <translation>Do you want to save the changes you made?</translation>
    </message>
    <message id="alert.unsaved.message">
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>Your changes will be lost if you don’t save them.</translation>
    </message>
    <message id="alert.unsaved.save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="alert.unsaved.discard">
        <source>Don’t Save</source>
        <translation>Don’t Save</translation>
    </message>
    <message id="alert.unsaved.cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="image.cutout.save_png_message">
        <source>A cut-out keeps its transparent background only as a PNG image.</source>
        <translation>A cut-out keeps its transparent background only as a PNG image.</translation>
    </message>
    <message id="archive.extract_to_edit">
        <source>This file is inside an archive. Extract it to edit and save it.</source>
        <translation>This file is inside an archive. Extract it to edit and save it.</translation>
    </message>
    <message id="status.saved">
        <source>Saved</source>
        <translation>Saved</translation>
    </message>
    <message id="status.saving">
        <source>Saving…</source>
        <translation>Saving…</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message id="error.user_cancelled">
        <source>The operation was cancelled.</source>
        <translation>The operation was cancelled.</translation>
    </message>
    <message id="action.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="feedback.email.subject_fmt">
        <source>Brevix %1 feedback</source>
        <translation>Brevix %1 feedback</translation>
    </message>
    <message id="feedback.email.body_fmt">
        <source>

—
Brevix %1 (%2)
%3</source>
        <translation>

—
Brevix %1 (%2)
%3</translation>
    </message>
    <message id="feedback.fallback.title">
        <source>No mail app is set up</source>
        <translation>No mail app is set up</translation>
    </message>
    <message id="feedback.fallback.message_fmt">
        <source>The address %1 was copied. Paste it into the mail app or web mail you use.</source>
        <translation>The address %1 was copied. Paste it into the mail app or web mail you use.</translation>
    </message>
</context>
</TS>
