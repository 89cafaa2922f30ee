<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="%@ · %lldpx">
        <source>%1 · %2px</source>
        <translation>%1 · %2px</translation>
    </message>
    <message id="action.open_in_browser">
        <source>Open in Browser</source>
        <translation>Open in Browser</translation>
    </message>
    <message id="action.reload">
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message id="audio.bit_rate">
        <source>Bit Rate</source>
        <translation>Bit Rate</translation>
    </message>
    <message id="audio.channels">
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message id="audio.export.title">
        <source>Export Audio</source>
        <translation>Export Audio</translation>
    </message>
    <message id="audio.format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="audio.info">
        <source>Audio Info</source>
        <translation>Audio Info</translation>
    </message>
    <message id="audio.sample_rate">
        <source>Sample Rate</source>
        <translation>Sample Rate</translation>
    </message>
    <message id="file.copy_path">
        <source>Copy Path</source>
        <translation>Copy Path</translation>
    </message>
    <message id="file.more">
        <source>More</source>
        <translation>More</translation>
    </message>
    <message id="html.copy_png">
        <source>Copy as PNG</source>
        <translation>Copy as PNG</translation>
    </message>
    <message id="html.copy_source">
        <source>Copy Source</source>
        <translation>Copy Source</translation>
    </message>
    <message id="html.export">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="html.save_png">
        <source>Save as PNG…</source>
        <translation>Save as PNG…</translation>
    </message>
    <message id="html.source">
        <source>Show Source</source>
        <translation>Show Source</translation>
    </message>
    <message id="html.viewport">
        <source>Viewport</source>
        <translation>Viewport</translation>
    </message>
    <message id="image.action.copy_png_plain">
        <source>Copy as PNG</source>
        <translation>Copy as PNG</translation>
    </message>
    <message id="image.action.cutout">
        <source>Cut Out Subject</source>
        <translation>Cut Out Subject</translation>
    </message>
    <message id="image.action.cutout_short">
        <source>Cut Out</source>
        <translation>Cut Out</translation>
    </message>
    <message id="image.action.filmstrip_hide">
        <source>Hide Filmstrip</source>
        <translation>Hide Filmstrip</translation>
    </message>
    <message id="image.action.filmstrip_show">
        <source>Show Filmstrip</source>
        <translation>Show Filmstrip</translation>
    </message>
    <message id="image.action.ocr">
        <source>Recognize Text</source>
        <translation>Recognize Text</translation>
    </message>
    <message id="image.action.ocr_short">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="image.action.original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="image.backdrop.adaptive">
        <source>Adaptive</source>
        <translation>Adaptive</translation>
    </message>
    <message id="image.backdrop.checkerboard">
        <source>Checkerboard</source>
        <translation>Checkerboard</translation>
    </message>
    <message id="image.backdrop.dark">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="image.backdrop.light">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="image.backdrop.title">
        <source>Backdrop</source>
        <translation>Backdrop</translation>
    </message>
    <message id="image.translate.action">
        <source>Translate</source>
        <translation>Translate</translation>
    </message>
    <message id="image.translate.title">
        <source>Translate Image</source>
        <translation>Translate Image</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as Rich Text</source>
        <translation>Copy as Rich Text</translation>
    </message>
    <message id="md.export.docx">
        <source>Word Document</source>
        <translation>Word Document</translation>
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
        <translation>PNG Image</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="media.duration">
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message id="media.export.full_duration">
        <source>Full length</source>
        <translation>Full length</translation>
    </message>
    <message id="media.export.save">
        <source>Save…</source>
        <translation>Save…</translation>
    </message>
    <message id="media.mute">
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message id="media.speed">
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message id="media.unmute">
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="mode.preview">
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message id="quickglim.open_window">
        <source>Open in Window</source>
        <translation>Open in Window</translation>
    </message>
    <message id="video.edit.strip_audio">
        <source>Remove audio track</source>
        <translation>Remove audio track</translation>
    </message>
    <message id="video.export.title">
        <source>Export Clip</source>
        <translation>Export Clip</translation>
    </message>
    <message id="video.export_clip">
        <source>Export Clip…</source>
        <translation>Export Clip…</translation>
    </message>
    <message id="video.frame">
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message id="video.frame.annotate">
        <source>Annotate Frame</source>
        <translation>Annotate Frame</translation>
    </message>
    <message id="video.frame.copy">
        <source>Copy Frame</source>
        <translation>Copy Frame</translation>
    </message>
    <message id="video.frame.save">
        <source>Save Frame…</source>
        <translation>Save Frame…</translation>
    </message>
</context>
</TS>
