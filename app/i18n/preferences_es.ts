<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.appearance.system">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="settings.appearance.light">
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message id="settings.appearance.dark">
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message id="settings.language.system">
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message id="alert.unsaved.title">
        <source>Do you want to save the changes you made?</source>
        <translation>¿Quiere guardar los cambios que ha hecho?</translation>
    </message>
    <message id="alert.unsaved.message">
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>Sus cambios se perderán si no los guarda.</translation>
    </message>
    <message id="alert.unsaved.save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="alert.unsaved.discard">
        <source>Don’t Save</source>
        <translation>No guardar</translation>
    </message>
    <message id="alert.unsaved.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="image.cutout.save_png_message">
        <source>A cut-out keeps its transparent background only as a PNG image.</source>
        <translation>Un recorte solo conserva su fondo transparente como imagen PNG.</translation>
    </message>
    <message id="archive.extract_to_edit">
        <source>This file is inside an archive. Extract it to edit and save it.</source>
        <translation>Este archivo está dentro de un archivador. Extráigalo para editarlo y guardarlo.</translation>
    </message>
    <message id="status.saved">
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message id="error.user_cancelled">
        <source>The operation was cancelled.</source>
        <translation>Se canceló la operación.</translation>
    </message>
    <message id="action.ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="feedback.email.subject_fmt">
        <source>Brevix %1 feedback</source>
        <translation>Comentarios sobre Brevix %1</translation>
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
        <translation>No hay ninguna aplicación de correo configurada</translation>
    </message>
    <message id="feedback.fallback.message_fmt">
        <source>The address %1 was copied. Paste it into the mail app or web mail you use.</source>
        <translation>Se copió la dirección %1. Péguela en la aplicación de correo o el correo web que use.</translation>
    </message>
    <message id="status.saving">
        <source>Saving…</source>
        <translation>Guardando…</translation>
    </message>
</context>
</TS>
