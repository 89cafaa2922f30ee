<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.appearance.system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="settings.appearance.light">
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message id="settings.appearance.dark">
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message id="settings.language.system">
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message id="alert.unsaved.title">
        <source>Do you want to save the changes you made?</source>
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message id="alert.unsaved.message">
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message id="alert.unsaved.save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="alert.unsaved.discard">
        <source>Don’t Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message id="alert.unsaved.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="image.cutout.save_png_message">
        <source>A cut-out keeps its transparent background only as a PNG image.</source>
        <translation>Ein freigestelltes Bild behält seinen transparenten Hintergrund nur als PNG-Bild.</translation>
    </message>
    <message id="archive.extract_to_edit">
        <source>This file is inside an archive. Extract it to edit and save it.</source>
        <translation>Diese Datei befindet sich in einem Archiv. Entpacken Sie sie, um sie zu bearbeiten und zu speichern.</translation>
    </message>
    <message id="status.saved">
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message id="error.user_cancelled">
        <source>The operation was cancelled.</source>
        <translation>Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message id="action.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="feedback.email.subject_fmt">
        <source>Brevix %1 feedback</source>
        <translation>Rückmeldung zu Brevix %1</translation>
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
        <translation>Keine E-Mail-Anwendung eingerichtet</translation>
    </message>
    <message id="feedback.fallback.message_fmt">
        <source>The address %1 was copied. Paste it into the mail app or web mail you use.</source>
        <translation>Die Adresse %1 wurde kopiert. Fügen Sie sie in Ihre E-Mail-Anwendung oder Ihr Webmail ein.</translation>
    </message>
    <message id="status.saving">
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
</context>
</TS>
