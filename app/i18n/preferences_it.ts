<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.appearance.system">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="settings.appearance.light">
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message id="settings.appearance.dark">
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message id="settings.language.system">
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message id="alert.unsaved.title">
        <source>Do you want to save the changes you made?</source>
        <translation>Salvare le modifiche apportate?</translation>
    </message>
    <message id="alert.unsaved.message">
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>Le modifiche andranno perse se non vengono salvate.</translation>
    </message>
    <message id="alert.unsaved.save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="alert.unsaved.discard">
        <source>Don’t Save</source>
        <translation>Non salvare</translation>
    </message>
    <message id="alert.unsaved.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="image.cutout.save_png_message">
        <source>A cut-out keeps its transparent background only as a PNG image.</source>
        <translation>Un'immagine scontornata mantiene lo sfondo trasparente solo come immagine PNG.</translation>
    </message>
    <message id="archive.extract_to_edit">
        <source>This file is inside an archive. Extract it to edit and save it.</source>
        <translation>Questo file si trova in un archivio. Estrarlo per modificarlo e salvarlo.</translation>
    </message>
    <message id="status.saved">
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message id="error.user_cancelled">
        <source>The operation was cancelled.</source>
        <translation>Operazione annullata.</translation>
    </message>
    <message id="action.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="feedback.email.subject_fmt">
        <source>Brevix %1 feedback</source>
        <translation>Commenti su Brevix %1</translation>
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
        <translation>Nessuna applicazione di posta configurata</translation>
    </message>
    <message id="feedback.fallback.message_fmt">
        <source>The address %1 was copied. Paste it into the mail app or web mail you use.</source>
        <translation>L'indirizzo %1 è stato copiato. Incollarlo nell'applicazione di posta o nella webmail in uso.</translation>
    </message>
    <message id="status.saving">
        <source>Saving…</source>
        <translation>Salvataggio…</translation>
    </message>
</context>
</TS>
