<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="%@ · %lldpx">
        <source>%1 · %2px</source>
        <translation>%1 · %2px</translation>
    </message>
    <message id="action.open_in_browser">
        <source>Open in Browser</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message id="action.reload">
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message id="audio.bit_rate">
        <source>Bit Rate</source>
        <translation>比特率</translation>
    </message>
    <message id="audio.channels">
        <source>Channels</source>
        <translation>声道</translation>
    </message>
    <message id="audio.export.title">
        <source>Export Audio</source>
        <translation>导出音频</translation>
    </message>
    <message id="audio.format">
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message id="audio.info">
        <source>Audio Info</source>
        <translation>音频信息</translation>
    </message>
    <message id="audio.sample_rate">
        <source>Sample Rate</source>
        <translation>采样率</translation>
    </message>
    <message id="file.copy_path">
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message id="file.more">
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message id="html.copy_png">
        <source>Copy as PNG</source>
        <translation>复制为 PNG</translation>
    </message>
    <message id="html.copy_source">
        <source>Copy Source</source>
        <translation>复制源代码</translation>
    </message>
    <message id="html.export">
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message id="html.save_png">
        <source>Save as PNG…</source>
        <translation>另存为 PNG…</translation>
    </message>
    <message id="html.source">
        <source>Show Source</source>
        <translation>显示源代码</translation>
    </message>
    <message id="html.viewport">
        <source>Viewport</source>
        <translation>视口</translation>
    </message>
    <message id="image.action.copy_png_plain">
        <source>Copy as PNG</source>
        <translation>复制为 PNG</translation>
    </message>
    <message id="image.action.cutout">
        <source>Cut Out Subject</source>
        <translation>抠出主体</translation>
    </message>
    <message id="image.action.cutout_short">
        <source>Cut Out</source>
        <translation>抠图</translation>
    </message>
    <message id="image.action.filmstrip_hide">
        <source>Hide Filmstrip</source>
        <translation>隐藏胶片栏</translation>
    </message>
    <message id="image.action.filmstrip_show">
        <source>Show Filmstrip</source>
        <translation>显示胶片栏</translation>
    </message>
    <message id="image.action.ocr">
        <source>Recognize Text</source>
        <translation>识别文本</translation>
    </message>
    <message id="image.action.ocr_short">
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message id="image.action.original">
        <source>Original</source>
        <translation>原图</translation>
    </message>
    <message id="image.backdrop.adaptive">
        <source>Adaptive</source>
        <translation>自适应</translation>
    </message>
    <message id="image.backdrop.checkerboard">
        <source>Checkerboard</source>
        <translation>棋盘格</translation>
    </message>
    <message id="image.backdrop.dark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="image.backdrop.light">
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message id="image.backdrop.title">
        <source>Backdrop</source>
        <translation>背景</translation>
    </message>
    <message id="image.translate.action">
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message id="image.translate.title">
        <source>Translate Image</source>
        <translation>翻译图像</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as Rich Text</source>
        <translation>复制为富文本</translation>
    </message>
    <message id="md.export.docx">
        <source>Word Document</source>
        <translation>Word 文档</translation>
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
        <translation>PNG 图像</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message id="media.duration">
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message id="media.export.full_duration">
        <source>Full length</source>
        <translation>完整长度</translation>
    </message>
    <message id="media.export.save">
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message id="media.mute">
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message id="media.speed">
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message id="media.unmute">
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="mode.preview">
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message id="quickglim.open_window">
        <source>Open in Window</source>
        <translation>在窗口中打开</translation>
    </message>
    <message id="video.edit.strip_audio">
        <source>Remove audio track</source>
        <translation>移除音轨</translation>
    </message>
    <message id="video.export.title">
        <source>Export Clip</source>
        <translation>导出片段</translation>
    </message>
    <message id="video.export_clip">
        <source>Export Clip…</source>
        <translation>导出片段…</translation>
    </message>
    <message id="video.frame">
        <source>Frame</source>
        <translation>帧</translation>
    </message>
    <message id="video.frame.annotate">
        <source>Annotate Frame</source>
        <translation>标注帧</translation>
    </message>
    <message id="video.frame.copy">
        <source>Copy Frame</source>
        <translation>复制帧</translation>
    </message>
    <message id="video.frame.save">
        <source>Save Frame…</source>
        <translation>保存帧…</translation>
    </message>
</context>
</TS>
