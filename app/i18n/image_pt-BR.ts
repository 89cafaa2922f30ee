<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="error.image_decode_failed">
        <source>The image could not be opened. The file may be damaged or in a format that cannot be read.</source>
        <translation>Não foi possível abrir a imagem. O arquivo pode estar danificado ou em um formato que não pode ser lido.</translation>
    </message>
    <message id="error.image_heif_unavailable">
        <source>HEIC and AVIF support cannot be loaded.</source>
        <translation>Não foi possível carregar o suporte a HEIC e AVIF.</translation>
    </message>
    <message id="error.image_export_failed">
        <source>The image could not be prepared for export.</source>
        <translation>Não foi possível preparar a imagem para exportação.</translation>
    </message>
    <message id="nav.previous">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="nav.next">
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message id="edit.rotate_right">
        <source>Rotate Right</source>
        <translation>Girar para a direita</translation>
    </message>
    <message id="image.export.title">
        <source>Export Image</source>
        <translation>Exportar imagem</translation>
    </message>
    <message id="edit.tool.arrow">
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message id="edit.tool.rectangle">
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message id="edit.tool.pen">
        <source>Pen</source>
        <translation>Caneta</translation>
    </message>
    <message id="edit.tool.highlight">
        <source>Highlight</source>
        <translation>Destacar</translation>
    </message>
    <message id="edit.tool.mosaic">
        <source>Mosaic</source>
        <translation>Mosaico</translation>
    </message>
    <message id="edit.tool.text">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="edit.tool.crop">
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message id="edit.delete_selected">
        <source>Delete Selection</source>
        <translation>Excluir seleção</translation>
    </message>
    <message id="image.tool_options">
        <source>Tool Options</source>
        <translation>Opções da ferramenta</translation>
    </message>
    <message id="image.crop.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="image.crop.apply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="image.crop.hint">
        <source>Drag on the image to choose the area to keep.</source>
        <translation>Arraste sobre a imagem para escolher a área a manter.</translation>
    </message>
    <message id="image.crop.done">
        <source>Image cropped</source>
        <translation>Imagem recortada</translation>
    </message>
    <message id="%lld × %lld px">
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message id="image.text.placeholder">
        <source>Type text</source>
        <translation>Digite um texto</translation>
    </message>
    <message id="image.stroke.thin">
        <source>Thin Line</source>
        <translation>Linha fina</translation>
    </message>
    <message id="image.stroke.medium">
        <source>Medium Line</source>
        <translation>Linha média</translation>
    </message>
    <message id="image.stroke.thick">
        <source>Thick Line</source>
        <translation>Linha grossa</translation>
    </message>
</context>
</TS>
