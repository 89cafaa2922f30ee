<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>Escuro</translation>
    </message>
    <message id="settings.language.system">
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message id="alert.unsaved.title">
        <source>Do you want to save the changes you made?</source>
        <translation>Deseja salvar as alterações que você fez?</translation>
    </message>
    <message id="alert.unsaved.message">
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>Suas alterações serão perdidas se você não salvá-las.</translation>
    </message>
    <message id="alert.unsaved.save">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="alert.unsaved.discard">
        <source>Don’t Save</source>
        <translation>Não salvar</translation>
    </message>
    <message id="alert.unsaved.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="image.cutout.save_png_message">
        <source>A cut-out keeps its transparent background only as a PNG image.</source>
        <translation>Um recorte só mantém o fundo transparente como imagem PNG.</translation>
    </message>
    <message id="archive.extract_to_edit">
        <source>This file is inside an archive. Extract it to edit and save it.</source>
        <translation>Este arquivo está dentro de um arquivo compactado. Extraia-o para editar e salvar.</translation>
    </message>
    <message id="status.saved">
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message id="error.user_cancelled">
        <source>The operation was cancelled.</source>
        <translation>A operação foi cancelada.</translation>
    </message>
    <message id="action.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="feedback.email.subject_fmt">
        <source>Brevix %1 feedback</source>
        <translation>Comentários sobre o Brevix %1</translation>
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
        <translation>Nenhum aplicativo de e-mail configurado</translation>
    </message>
    <message id="feedback.fallback.message_fmt">
        <source>The address %1 was copied. Paste it into the mail app or web mail you use.</source>
        <translation>O endereço %1 foi copiado. Cole-o no aplicativo de e-mail ou webmail que você usa.</translation>
    </message>
    <message id="status.saving">
        <source>Saving…</source>
        <translation>Salvando…</translation>
    </message>
</context>
</TS>
