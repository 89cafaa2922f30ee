<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="structure.string">
        <source>String</source>
        <translation>Строка</translation>
    </message>
    <message id="structure.number">
        <source>Number</source>
        <translation>Число</translation>
    </message>
    <message id="structure.boolean">
        <source>Boolean</source>
        <translation>Логическое</translation>
    </message>
    <message id="structure.null">
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message id="structure.dictionary">
        <source>Dictionary</source>
        <translation>Словарь</translation>
    </message>
    <message id="structure.list">
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message id="structure.date">
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message id="structure.data">
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message id="structure.duplicate_key">
        <source>The key “%1” appears more than once.</source>
        <translation>Ключ «%1» встречается несколько раз.</translation>
    </message>
    <message id="structure.invalid_value">
        <source>The value of “%1” is not a valid %2.</source>
        <translation>Значение «%1» не является допустимым значением типа %2.</translation>
    </message>
    <message id="editor.type">
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message id="structure.copy_path">
        <source>Copy Path</source>
        <translation>Копировать путь</translation>
    </message>
    <message id="structure.copy_key_path">
        <source>Copy Key Path</source>
        <translation>Копировать путь ключа</translation>
    </message>
    <message id="structure.one_item">
        <source>1 item</source>
        <translation>1 элемент</translation>
    </message>
    <message id="structure.items">
        <source>%1 items</source>
        <translation>Элементов: %1</translation>
    </message>
    <message id="structure.add_child">
        <source>Add Item</source>
        <translation>Добавить элемент</translation>
    </message>
    <message id="structure.delete">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="text.copy_value">
        <source>Copy Value</source>
        <translation>Копировать значение</translation>
    </message>
    <message id="structure.path">
        <source>Path</source>
        <translation>Путь</translation>
    </message>
</context>
</TS>
