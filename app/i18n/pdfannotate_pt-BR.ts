<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="pdf.text">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="pdf.add_text">
        <source>Add a text box</source>
        <translation>Adicionar uma caixa de texto</translation>
    </message>
    <message id="pdf.highlight">
        <source>Highlight the selected text</source>
        <translation>Destacar o texto selecionado</translation>
    </message>
    <message id="pdf.highlight_color">
        <source>Highlight colour</source>
        <translation>Cor do destaque</translation>
    </message>
    <message id="pdf.highlight.yellow">
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message id="pdf.highlight.green">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="pdf.highlight.blue">
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message id="pdf.highlight.pink">
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message id="pdf.highlight.purple">
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message id="pdf.delete_annotation">
        <source>Delete the selected annotation</source>
        <translation>Excluir a anotação selecionada</translation>
    </message>
    <message id="pdf.delete_annotation_short">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="pdf.edit_text">
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message id="pdf.copy_text">
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message id="pdf.format_text">
        <source>Text format</source>
        <translation>Formato do texto</translation>
    </message>
    <message id="pdf.font_size">
        <source>Font size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message id="pdf.point_size">
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message id="pdf.white_fill">
        <source>White fill</source>
        <translation>Preenchimento branco</translation>
    </message>
    <message id="pdf.black">
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message id="pdf.red">
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message id="pdf.blue">
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message id="pdf.green">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
</context>
</TS>
