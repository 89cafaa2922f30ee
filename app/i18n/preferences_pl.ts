<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.appearance.system">
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message id="settings.appearance.light">
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message id="settings.appearance.dark">
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message id="settings.language.system">
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message id="alert.unsaved.title">
        <source>Do you want to save the changes you made?</source>
        <translation>Zapisać wprowadzone zmiany?</translation>
    </message>
    <message id="alert.unsaved.message">
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>Jeśli zmiany nie zostaną zapisane, zostaną utracone.</translation>
    </message>
    <message id="alert.unsaved.save">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="alert.unsaved.discard">
        <source>Don’t Save</source>
        <translation>Nie zapisuj</translation>
    </message>
    <message id="alert.unsaved.cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="image.cutout.save_png_message">
        <source>A cut-out keeps its transparent background only as a PNG image.</source>
        <translation>Wycięty obiekt zachowuje przezroczyste tło tylko jako obraz PNG.</translation>
    </message>
    <message id="archive.extract_to_edit">
        <source>This file is inside an archive. Extract it to edit and save it.</source>
        <translation>Ten plik znajduje się w archiwum. Rozpakuj go, aby go edytować i zapisać.</translation>
    </message>
    <message id="status.saved">
        <source>Saved</source>
        <translation>Zapisano</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message id="error.user_cancelled">
        <source>The operation was cancelled.</source>
        <translation>Anulowano działanie.</translation>
    </message>
    <message id="action.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="feedback.email.subject_fmt">
        <source>Brevix %1 feedback</source>
        <translation>Opinia o Brevix %1</translation>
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
        <translation>Nie skonfigurowano programu pocztowego</translation>
    </message>
    <message id="feedback.fallback.message_fmt">
        <source>The address %1 was copied. Paste it into the mail app or web mail you use.</source>
        <translation>Skopiowano adres %1. Wklej go w używanym programie pocztowym lub poczcie internetowej.</translation>
    </message>
    <message id="status.saving">
        <source>Saving…</source>
        <translation>Zapisywanie…</translation>
    </message>
</context>
</TS>
