<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.appearance.system">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="settings.appearance.light">
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message id="settings.appearance.dark">
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message id="settings.language.system">
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message id="alert.unsaved.title">
        <source>Do you want to save the changes you made?</source>
        <translation>Voulez-vous enregistrer vos modifications ?</translation>
    </message>
    <message id="alert.unsaved.message">
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message id="alert.unsaved.save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="alert.unsaved.discard">
        <source>Don’t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message id="alert.unsaved.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="image.cutout.save_png_message">
        <source>A cut-out keeps its transparent background only as a PNG image.</source>
        <translation>Une image détourée ne garde son arrière-plan transparent qu’au format PNG.</translation>
    </message>
    <message id="archive.extract_to_edit">
        <source>This file is inside an archive. Extract it to edit and save it.</source>
        <translation>Ce fichier se trouve dans une archive. Extrayez-le pour le modifier et l’enregistrer.</translation>
    </message>
    <message id="status.saved">
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message id="error.user_cancelled">
        <source>The operation was cancelled.</source>
        <translation>L’opération a été annulée.</translation>
    </message>
    <message id="action.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="feedback.email.subject_fmt">
        <source>Brevix %1 feedback</source>
        <translation>Commentaires sur Brevix %1</translation>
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
        <translation>Aucune application de messagerie n’est configurée</translation>
    </message>
    <message id="feedback.fallback.message_fmt">
        <source>The address %1 was copied. Paste it into the mail app or web mail you use.</source>
        <translation>L’adresse %1 a été copiée. Collez-la dans votre application de messagerie ou votre webmail.</translation>
    </message>
    <message id="status.saving">
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
</context>
</TS>
