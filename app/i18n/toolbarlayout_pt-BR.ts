<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name></name>
    <message id="%@ · %lldpx">
        <source>%1 · %2px</source>
        <translation>%1 · %2px</translation>
    </message>
    <message id="action.open_in_browser">
        <source>Open in Browser</source>
        <translation>Abrir no navegador</translation>
    </message>
    <message id="action.reload">
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message id="audio.bit_rate">
        <source>Bit Rate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message id="audio.channels">
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message id="audio.export.title">
        <source>Export Audio</source>
        <translation>Exportar áudio</translation>
    </message>
    <message id="audio.format">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="audio.info">
        <source>Audio Info</source>
        <translation>Informações do áudio</translation>
    </message>
    <message id="audio.sample_rate">
        <source>Sample Rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message id="file.copy_path">
        <source>Copy Path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message id="file.more">
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message id="html.copy_png">
        <source>Copy as PNG</source>
        <translation>Copiar como PNG</translation>
    </message>
    <message id="html.copy_source">
        <source>Copy Source</source>
        <translation>Copiar código-fonte</translation>
    </message>
    <message id="html.export">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="html.save_png">
        <source>Save as PNG…</source>
        <translation>Salvar como PNG…</translation>
    </message>
    <message id="html.source">
        <source>Show Source</source>
        <translation>Mostrar código-fonte</translation>
    </message>
    <message id="html.viewport">
        <source>Viewport</source>
        <translation>Área de exibição</translation>
    </message>
    <message id="image.action.copy_png_plain">
        <source>Copy as PNG</source>
        <translation>Copiar como PNG</translation>
    </message>
    <message id="image.action.cutout">
        <source>Cut Out Subject</source>
        <translation>Recortar objeto principal</translation>
    </message>
    <message id="image.action.cutout_short">
        <source>Cut Out</source>
        <translation>Recortar</translation>
    </message>
    <message id="image.action.filmstrip_hide">
        <source>Hide Filmstrip</source>
        <translation>Ocultar tira de imagens</translation>
    </message>
    <message id="image.action.filmstrip_show">
        <source>Show Filmstrip</source>
        <translation>Mostrar tira de imagens</translation>
    </message>
    <message id="image.action.ocr">
        <source>Recognize Text</source>
        <translation>Reconhecer texto</translation>
    </message>
    <message id="image.action.ocr_short">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="image.action.original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="image.backdrop.adaptive">
        <source>Adaptive</source>
        <translation>Adaptável</translation>
    </message>
    <message id="image.backdrop.checkerboard">
        <source>Checkerboard</source>
        <translation>Xadrez</translation>
    </message>
    <message id="image.backdrop.dark">
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message id="image.backdrop.light">
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message id="image.backdrop.title">
        <source>Backdrop</source>
        <translation>Fundo</translation>
    </message>
    <message id="image.translate.action">
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message id="image.translate.title">
        <source>Translate Image</source>
        <translation>Traduzir imagem</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as Rich Text</source>
        <translation>Copiar como texto formatado</translation>
    </message>
    <message id="md.export.docx">
        <source>Word Document</source>
        <translation>Documento do Word</translation>
    </message>
    <message id="md.export.html">
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message id="md.export.pdf">
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message id="md.export.png">
        <source>PNG Image</source>
        <translation>Imagem PNG</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="media.duration">
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message id="media.export.full_duration">
        <source>Full length</source>
        <translation>Duração completa</translation>
    </message>
    <message id="media.export.save">
        <source>Save…</source>
        <translation>Salvar…</translation>
    </message>
    <message id="media.mute">
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message id="media.speed">
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message id="media.unmute">
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="mode.preview">
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message id="quickglim.open_window">
        <source>Open in Window</source>
        <translation>Abrir em uma janela</translation>
    </message>
    <message id="video.edit.strip_audio">
        <source>Remove audio track</source>
        <translation>Remover faixa de áudio</translation>
    </message>
    <message id="video.export.title">
        <source>Export Clip</source>
        <translation>Exportar clipe</translation>
    </message>
    <message id="video.export_clip">
        <source>Export Clip…</source>
        <translation>Exportar clipe…</translation>
    </message>
    <message id="video.frame">
        <source>Frame</source>
        <translation>Quadro</translation>
    </message>
    <message id="video.frame.annotate">
        <source>Annotate Frame</source>
        <translation>Anotar quadro</translation>
    </message>
    <message id="video.frame.copy">
        <source>Copy Frame</source>
        <translation>Copiar quadro</translation>
    </message>
    <message id="video.frame.save">
        <source>Save Frame…</source>
        <translation>Salvar quadro…</translation>
    </message>
</context>
</TS>
