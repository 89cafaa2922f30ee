<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="action.export">
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message id="action.close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="preview.unsupported_hint">
        <source>Brevix cannot show this kind of file. You can open it in the file manager.</source>
        <translation>Brevix에서 이 종류의 파일을 표시할 수 없습니다. 파일 관리자에서 열 수 있습니다.</translation>
    </message>
    <message id="preview.welcome_hint">
        <source>Open a file or drop one here to preview it.</source>
        <translation>파일을 열거나 여기에 끌어다 놓아 미리 보십시오.</translation>
    </message>
    <message id="preview.open_file">
        <source>Open File…</source>
        <translation>파일 열기…</translation>
    </message>
    <message id="permission.files.denied_title_fmt">
        <source>Brevix cannot read “%1”</source>
        <translation>Brevix에서 “%1”을(를) 읽을 수 없습니다</translation>
    </message>
    <message id="permission.files.denied_title_generic">
        <source>Brevix cannot read this folder</source>
        <translation>Brevix에서 이 폴더를 읽을 수 없습니다</translation>
    </message>
    <message id="permission.files.denied_detail">
        <source>The permissions of this location do not let Brevix read the file. Change them in the file manager and the preview opens by itself.</source>
        <translation>이 위치의 권한 때문에 Brevix가 파일을 읽을 수 없습니다. 파일 관리자에서 권한을 변경하면 미리 보기가 자동으로 열립니다.</translation>
    </message>
    <message id="permission.files.open_settings">
        <source>Show Folder</source>
        <translation>폴더 보기</translation>
    </message>
    <message id="permission.files.retry">
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message id="file.external.modified">
        <source>This file was changed by another application.</source>
        <translation>다른 응용 프로그램이 이 파일을 변경했습니다.</translation>
    </message>
    <message id="file.external.deleted">
        <source>This file was deleted or moved by another application.</source>
        <translation>다른 응용 프로그램이 이 파일을 삭제하거나 이동했습니다.</translation>
    </message>
    <message id="file.external.reload">
        <source>Reload</source>
        <translation>다시 불러오기</translation>
    </message>
    <message id="file.external.keep">
        <source>Keep My Version</source>
        <translation>내 버전 유지</translation>
    </message>
    <message id="status.unsaved_changes">
        <source>Unsaved changes</source>
        <translation>저장하지 않은 변경 사항</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>문제가 발생했습니다</translation>
    </message>
    <message id="archive.temporary">
        <source>Temporary copy from an archive</source>
        <translation>압축 파일에서 가져온 임시 사본</translation>
    </message>
    <message id="table.dimensions">
        <source>%1 rows × %2 columns</source>
        <translation>%1행 × %2열</translation>
    </message>
    <message id="table.dimensions.one_row">
        <source>%1 row × %2 columns</source>
        <translation>%1행 × %2열</translation>
    </message>
    <message id="table.dimensions.one_column">
        <source>%1 rows × %2 column</source>
        <translation>%1행 × %2열</translation>
    </message>
    <message id="table.dimensions.one_each">
        <source>%1 row × %2 column</source>
        <translation>%1행 × %2열</translation>
    </message>
</context>
</TS>
