<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.file_not_found">
        <source>The file could not be found. It may have been moved or deleted.</source>
        <translation>파일을 찾을 수 없습니다. 이동되었거나 삭제되었을 수 있습니다.</translation>
    </message>
    <message id="file.save_name_not_utf8">
        <source>This file's name is not UTF-8, so it cannot be saved in place. Use Save As to save it under a new name.</source>
        <translation>이 파일의 이름이 UTF-8이 아니어서 그 자리에 저장할 수 없습니다. 다른 이름으로 저장을 사용해 새 이름으로 저장하십시오.</translation>
    </message>
    <message id="file.watch_failed">
        <source>Changes made to this file by other programs will not be noticed.</source>
        <translation>다른 프로그램이 이 파일을 변경해도 감지되지 않습니다.</translation>
    </message>
    <message id="folder.desktop">
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message id="folder.documents">
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message id="folder.downloads">
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
</context>
</TS>
