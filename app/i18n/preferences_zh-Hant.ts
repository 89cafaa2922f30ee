<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.appearance.system">
        <source>System</source>
        <translation>跟隨系統</translation>
    </message>
    <message id="settings.appearance.light">
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message id="settings.appearance.dark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="settings.language.system">
        <source>System language</source>
        <translation>系統語言</translation>
    </message>
    <message id="alert.unsaved.title">
        <source>Do you want to save the changes you made?</source>
        <translation>是否要儲存您所做的變更？</translation>
    </message>
    <message id="alert.unsaved.message">
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>如果不儲存，您的變更將會遺失。</translation>
    </message>
    <message id="alert.unsaved.save">
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message id="alert.unsaved.discard">
        <source>Don’t Save</source>
        <translation>不要儲存</translation>
    </message>
    <message id="alert.unsaved.cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="image.cutout.save_png_message">
        <source>A cut-out keeps its transparent background only as a PNG image.</source>
        <translation>只有 PNG 影像才能保留去背後的透明背景。</translation>
    </message>
    <message id="archive.extract_to_edit">
        <source>This file is inside an archive. Extract it to edit and save it.</source>
        <translation>此檔案位於封存檔中。請先解壓縮，才能編輯並儲存。</translation>
    </message>
    <message id="status.saved">
        <source>Saved</source>
        <translation>已儲存</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
    <message id="error.user_cancelled">
        <source>The operation was cancelled.</source>
        <translation>操作已取消。</translation>
    </message>
    <message id="action.ok">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="feedback.email.subject_fmt">
        <source>Brevix %1 feedback</source>
        <translation>Brevix %1 意見回饋</translation>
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
        <translation>尚未設定郵件應用程式</translation>
    </message>
    <message id="feedback.fallback.message_fmt">
        <source>The address %1 was copied. Paste it into the mail app or web mail you use.</source>
        <translation>已複製地址 %1。請貼到您使用的郵件應用程式或網頁郵件中。</translation>
    </message>
    <message id="status.saving">
        <source>Saving…</source>
        <translation>正在儲存…</translation>
    </message>
</context>
</TS>
