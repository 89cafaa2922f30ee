<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="rich.save_copy_only">
        <source>This document holds content that saving cannot keep, such as headers, footnotes or embedded objects: save your changes as a new file.</source>
        <translation>이 문서에는 머리글, 각주, 포함된 개체처럼 저장 시 유지할 수 없는 내용이 있습니다. 변경 사항을 새 파일로 저장하십시오.</translation>
    </message>
    <message id="file.copy_failed">
        <source>The text could not be copied.</source>
        <translation>텍스트를 복사할 수 없습니다.</translation>
    </message>
    <message id="status.exported">
        <source>Exported</source>
        <translation>내보냄</translation>
    </message>
</context>
</TS>
