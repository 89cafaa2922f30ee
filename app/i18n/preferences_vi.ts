<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.appearance.system">
        <source>System</source>
        <translation>Theo hệ thống</translation>
    </message>
    <message id="settings.appearance.light">
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message id="settings.appearance.dark">
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message id="settings.language.system">
        <source>System language</source>
        <translation>Ngôn ngữ hệ thống</translation>
    </message>
    <message id="alert.unsaved.title">
        <source>Do you want to save the changes you made?</source>
        <translation>Bạn có muốn lưu các thay đổi đã thực hiện không?</translation>
    </message>
    <message id="alert.unsaved.message">
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>Các thay đổi sẽ bị mất nếu bạn không lưu.</translation>
    </message>
    <message id="alert.unsaved.save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="alert.unsaved.discard">
        <source>Don’t Save</source>
        <translation>Không lưu</translation>
    </message>
    <message id="alert.unsaved.cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="image.cutout.save_png_message">
        <source>A cut-out keeps its transparent background only as a PNG image.</source>
        <translation>Ảnh đã tách nền chỉ giữ được nền trong suốt khi lưu dưới dạng ảnh PNG.</translation>
    </message>
    <message id="archive.extract_to_edit">
        <source>This file is inside an archive. Extract it to edit and save it.</source>
        <translation>Tập tin này nằm trong một tập tin nén. Hãy giải nén để sửa và lưu.</translation>
    </message>
    <message id="status.saved">
        <source>Saved</source>
        <translation>Đã lưu</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>Đã chép</translation>
    </message>
    <message id="error.user_cancelled">
        <source>The operation was cancelled.</source>
        <translation>Thao tác đã bị hủy.</translation>
    </message>
    <message id="action.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="feedback.email.subject_fmt">
        <source>Brevix %1 feedback</source>
        <translation>Phản hồi về Brevix %1</translation>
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
        <translation>Chưa thiết lập ứng dụng thư</translation>
    </message>
    <message id="feedback.fallback.message_fmt">
        <source>The address %1 was copied. Paste it into the mail app or web mail you use.</source>
        <translation>Đã chép địa chỉ %1. Hãy dán vào ứng dụng thư hoặc webmail bạn dùng.</translation>
    </message>
    <message id="status.saving">
        <source>Saving…</source>
        <translation>Đang lưu…</translation>
    </message>
</context>
</TS>
