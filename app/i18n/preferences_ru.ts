<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.appearance.system">
        <source>System</source>
        <translation>Системная</translation>
    </message>
    <message id="settings.appearance.light">
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message id="settings.appearance.dark">
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message id="settings.language.system">
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
    <message id="alert.unsaved.title">
        <source>Do you want to save the changes you made?</source>
        <translation>Сохранить внесённые изменения?</translation>
    </message>
    <message id="alert.unsaved.message">
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>Если не сохранить изменения, они будут потеряны.</translation>
    </message>
    <message id="alert.unsaved.save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="alert.unsaved.discard">
        <source>Don’t Save</source>
        <translation>Не сохранять</translation>
    </message>
    <message id="alert.unsaved.cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="image.cutout.save_png_message">
        <source>A cut-out keeps its transparent background only as a PNG image.</source>
        <translation>Вырезанный объект сохраняет прозрачный фон только в изображении PNG.</translation>
    </message>
    <message id="archive.extract_to_edit">
        <source>This file is inside an archive. Extract it to edit and save it.</source>
        <translation>Этот файл находится в архиве. Извлеките его, чтобы изменить и сохранить.</translation>
    </message>
    <message id="status.saved">
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message id="error.user_cancelled">
        <source>The operation was cancelled.</source>
        <translation>Операция отменена.</translation>
    </message>
    <message id="action.ok">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="feedback.email.subject_fmt">
        <source>Brevix %1 feedback</source>
        <translation>Отзыв о Brevix %1</translation>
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
        <translation>Почтовое приложение не настроено</translation>
    </message>
    <message id="feedback.fallback.message_fmt">
        <source>The address %1 was copied. Paste it into the mail app or web mail you use.</source>
        <translation>Адрес %1 скопирован. Вставьте его в используемое почтовое приложение или веб-почту.</translation>
    </message>
    <message id="status.saving">
        <source>Saving…</source>
        <translation>Сохранение…</translation>
    </message>
</context>
</TS>
