<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.appearance.system">
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message id="settings.appearance.light">
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message id="settings.appearance.dark">
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message id="settings.language.system">
        <source>System language</source>
        <translation>Systeemtaal</translation>
    </message>
    <message id="alert.unsaved.title">
        <source>Do you want to save the changes you made?</source>
        <translation>Wil je de aangebrachte wijzigingen opslaan?</translation>
    </message>
    <message id="alert.unsaved.message">
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>Je wijzigingen gaan verloren als je ze niet opslaat.</translation>
    </message>
    <message id="alert.unsaved.save">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="alert.unsaved.discard">
        <source>Don’t Save</source>
        <translation>Niet opslaan</translation>
    </message>
    <message id="alert.unsaved.cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="image.cutout.save_png_message">
        <source>A cut-out keeps its transparent background only as a PNG image.</source>
        <translation>Een uitsnede behoudt de transparante achtergrond alleen als PNG-afbeelding.</translation>
    </message>
    <message id="archive.extract_to_edit">
        <source>This file is inside an archive. Extract it to edit and save it.</source>
        <translation>Dit bestand zit in een archief. Pak het uit om het te bewerken en op te slaan.</translation>
    </message>
    <message id="status.saved">
        <source>Saved</source>
        <translation>Opgeslagen</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message id="error.user_cancelled">
        <source>The operation was cancelled.</source>
        <translation>De bewerking is geannuleerd.</translation>
    </message>
    <message id="action.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="feedback.email.subject_fmt">
        <source>Brevix %1 feedback</source>
        <translation>Feedback over Brevix %1</translation>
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
        <translation>Er is geen e-mailtoepassing ingesteld</translation>
    </message>
    <message id="feedback.fallback.message_fmt">
        <source>The address %1 was copied. Paste it into the mail app or web mail you use.</source>
        <translation>Het adres %1 is gekopieerd. Plak het in de e-mailtoepassing of webmail die je gebruikt.</translation>
    </message>
    <message id="status.saving">
        <source>Saving…</source>
        <translation>Opslaan…</translation>
    </message>
</context>
</TS>
