<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.appearance.system">
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message id="settings.appearance.light">
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message id="settings.appearance.dark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="settings.language.system">
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message id="alert.unsaved.title">
        <source>Do you want to save the changes you made?</source>
        <translation>是否保存您所做的更改？</translation>
    </message>
    <message id="alert.unsaved.message">
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>如果不保存，您的更改将会丢失。</translation>
    </message>
    <message id="alert.unsaved.save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="alert.unsaved.discard">
        <source>Don’t Save</source>
        <translation>不保存</translation>
    </message>
    <message id="alert.unsaved.cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="image.cutout.save_png_message">
        <source>A cut-out keeps its transparent background only as a PNG image.</source>
        <translation>只有 PNG 图像才能保留抠图的透明背景。</translation>
    </message>
    <message id="archive.extract_to_edit">
        <source>This file is inside an archive. Extract it to edit and save it.</source>
        <translation>此文件位于归档文件中。请先解压，然后再编辑和保存。</translation>
    </message>
    <message id="status.saved">
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message id="error.user_cancelled">
        <source>The operation was cancelled.</source>
        <translation>操作已取消。</translation>
    </message>
    <message id="action.ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="feedback.email.subject_fmt">
        <source>Brevix %1 feedback</source>
        <translation>Brevix %1 反馈</translation>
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
        <translation>未设置邮件应用</translation>
    </message>
    <message id="feedback.fallback.message_fmt">
        <source>The address %1 was copied. Paste it into the mail app or web mail you use.</source>
        <translation>地址 %1 已复制。请将其粘贴到您使用的邮件应用或网页邮箱中。</translation>
    </message>
    <message id="status.saving">
        <source>Saving…</source>
        <translation>正在保存…</translation>
    </message>
</context>
</TS>
