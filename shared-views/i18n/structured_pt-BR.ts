<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="structure.string">
        <source>String</source>
        <translation>String</translation>
    </message>
    <message id="structure.number">
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message id="structure.boolean">
        <source>Boolean</source>
        <translation>Booleano</translation>
    </message>
    <message id="structure.null">
        <source>Null</source>
        <translation>Nulo</translation>
    </message>
    <message id="structure.dictionary">
        <source>Dictionary</source>
        <translation>Dicionário</translation>
    </message>
    <message id="structure.list">
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message id="structure.date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="structure.data">
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message id="structure.duplicate_key">
        <source>The key “%1” appears more than once.</source>
        <translation>A chave “%1” aparece mais de uma vez.</translation>
    </message>
    <message id="structure.invalid_value">
        <source>The value of “%1” is not a valid %2.</source>
        <translation>O valor de “%1” não é um %2 válido.</translation>
    </message>
    <message id="editor.type">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="structure.copy_path">
        <source>Copy Path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message id="structure.copy_key_path">
        <source>Copy Key Path</source>
        <translation>Copiar caminho da chave</translation>
    </message>
    <message id="structure.one_item">
        <source>1 item</source>
        <translation>1 item</translation>
    </message>
    <message id="structure.items">
        <source>%1 items</source>
        <translation>%1 itens</translation>
    </message>
    <message id="structure.add_child">
        <source>Add Item</source>
        <translation>Adicionar item</translation>
    </message>
    <message id="structure.delete">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="text.copy_value">
        <source>Copy Value</source>
        <translation>Copiar valor</translation>
    </message>
    <message id="structure.path">
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
</context>
</TS>
