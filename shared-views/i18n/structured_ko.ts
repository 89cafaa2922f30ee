<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="structure.string">
        <source>String</source>
        <translation>문자열</translation>
    </message>
    <message id="structure.number">
        <source>Number</source>
        <translation>숫자</translation>
    </message>
    <message id="structure.boolean">
        <source>Boolean</source>
        <translation>불리언</translation>
    </message>
    <message id="structure.null">
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message id="structure.dictionary">
        <source>Dictionary</source>
        <translation>사전</translation>
    </message>
    <message id="structure.list">
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message id="structure.date">
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message id="structure.data">
        <source>Data</source>
        <translation>데이터</translation>
    </message>
    <message id="structure.duplicate_key">
        <source>The key “%1” appears more than once.</source>
        <translation>키 “%1”이(가) 두 번 이상 나타납니다.</translation>
    </message>
    <message id="structure.invalid_value">
        <source>The value of “%1” is not a valid %2.</source>
        <translation>“%1”의 값이 올바른 %2이(가) 아닙니다.</translation>
    </message>
    <message id="editor.type">
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message id="structure.copy_path">
        <source>Copy Path</source>
        <translation>경로 복사</translation>
    </message>
    <message id="structure.copy_key_path">
        <source>Copy Key Path</source>
        <translation>키 경로 복사</translation>
    </message>
    <message id="structure.one_item">
        <source>1 item</source>
        <translation>항목 1개</translation>
    </message>
    <message id="structure.items">
        <source>%1 items</source>
        <translation>항목 %1개</translation>
    </message>
    <message id="structure.add_child">
        <source>Add Item</source>
        <translation>항목 추가</translation>
    </message>
    <message id="structure.delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="text.copy_value">
        <source>Copy Value</source>
        <translation>값 복사</translation>
    </message>
    <message id="structure.path">
        <source>Path</source>
        <translation>경로</translation>
    </message>
</context>
</TS>
