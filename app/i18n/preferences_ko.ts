<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.appearance.system">
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message id="settings.appearance.light">
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message id="settings.appearance.dark">
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message id="settings.language.system">
        <source>System language</source>
        <translation>시스템 언어</translation>
    </message>
    <message id="alert.unsaved.title">
        <source>Do you want to save the changes you made?</source>
        <translation>변경 사항을 저장하시겠습니까?</translation>
    </message>
    <message id="alert.unsaved.message">
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>저장하지 않으면 변경 사항이 사라집니다.</translation>
    </message>
    <message id="alert.unsaved.save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="alert.unsaved.discard">
        <source>Don’t Save</source>
        <translation>저장 안 함</translation>
    </message>
    <message id="alert.unsaved.cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="image.cutout.save_png_message">
        <source>A cut-out keeps its transparent background only as a PNG image.</source>
        <translation>오려 낸 이미지의 투명한 배경은 PNG 이미지로만 유지됩니다.</translation>
    </message>
    <message id="archive.extract_to_edit">
        <source>This file is inside an archive. Extract it to edit and save it.</source>
        <translation>이 파일은 압축 파일 안에 있습니다. 편집하고 저장하려면 압축을 푸십시오.</translation>
    </message>
    <message id="status.saved">
        <source>Saved</source>
        <translation>저장됨</translation>
    </message>
    <message id="status.copied">
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message id="error.user_cancelled">
        <source>The operation was cancelled.</source>
        <translation>작업이 취소되었습니다.</translation>
    </message>
    <message id="action.ok">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="feedback.email.subject_fmt">
        <source>Brevix %1 feedback</source>
        <translation>Brevix %1 의견</translation>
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
        <translation>메일 앱이 설정되어 있지 않습니다</translation>
    </message>
    <message id="feedback.fallback.message_fmt">
        <source>The address %1 was copied. Paste it into the mail app or web mail you use.</source>
        <translation>주소 %1을(를) 복사했습니다. 사용하는 메일 앱이나 웹 메일에 붙여 넣으십시오.</translation>
    </message>
    <message id="status.saving">
        <source>Saving…</source>
        <translation>저장 중…</translation>
    </message>
</context>
</TS>
