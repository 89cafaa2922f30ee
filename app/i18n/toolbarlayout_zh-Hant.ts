<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="%@ · %lldpx">
        <source>%1 · %2px</source>
        <translation>%1 · %2px</translation>
    </message>
    <message id="action.open_in_browser">
        <source>Open in Browser</source>
        <translation>在瀏覽器中開啟</translation>
    </message>
    <message id="action.reload">
        <source>Reload</source>
        <translation>重新載入</translation>
    </message>
    <message id="audio.bit_rate">
        <source>Bit Rate</source>
        <translation>位元率</translation>
    </message>
    <message id="audio.channels">
        <source>Channels</source>
        <translation>聲道</translation>
    </message>
    <message id="audio.export.title">
        <source>Export Audio</source>
        <translation>匯出音訊</translation>
    </message>
    <message id="audio.format">
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message id="audio.info">
        <source>Audio Info</source>
        <translation>音訊資訊</translation>
    </message>
    <message id="audio.sample_rate">
        <source>Sample Rate</source>
        <translation>取樣率</translation>
    </message>
    <message id="file.copy_path">
        <source>Copy Path</source>
        <translation>複製路徑</translation>
    </message>
    <message id="file.more">
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message id="html.copy_png">
        <source>Copy as PNG</source>
        <translation>複製為 PNG</translation>
    </message>
    <message id="html.copy_source">
        <source>Copy Source</source>
        <translation>複製原始碼</translation>
    </message>
    <message id="html.export">
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message id="html.save_png">
        <source>Save as PNG…</source>
        <translation>儲存為 PNG…</translation>
    </message>
    <message id="html.source">
        <source>Show Source</source>
        <translation>顯示原始碼</translation>
    </message>
    <message id="html.viewport">
        <source>Viewport</source>
        <translation>檢視區</translation>
    </message>
    <message id="image.action.copy_png_plain">
        <source>Copy as PNG</source>
        <translation>複製為 PNG</translation>
    </message>
    <message id="image.action.cutout">
        <source>Cut Out Subject</source>
        <translation>主體去背</translation>
    </message>
    <message id="image.action.cutout_short">
        <source>Cut Out</source>
        <translation>去背</translation>
    </message>
    <message id="image.action.filmstrip_hide">
        <source>Hide Filmstrip</source>
        <translation>隱藏影片膠卷</translation>
    </message>
    <message id="image.action.filmstrip_show">
        <source>Show Filmstrip</source>
        <translation>顯示影片膠卷</translation>
    </message>
    <message id="image.action.ocr">
        <source>Recognize Text</source>
        <translation>辨識文字</translation>
    </message>
    <message id="image.action.ocr_short">
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message id="image.action.original">
        <source>Original</source>
        <translation>原始影像</translation>
    </message>
    <message id="image.backdrop.adaptive">
        <source>Adaptive</source>
        <translation>自動調整</translation>
    </message>
    <message id="image.backdrop.checkerboard">
        <source>Checkerboard</source>
        <translation>棋盤格</translation>
    </message>
    <message id="image.backdrop.dark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="image.backdrop.light">
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message id="image.backdrop.title">
        <source>Backdrop</source>
        <translation>背景</translation>
    </message>
    <message id="image.translate.action">
        <source>Translate</source>
        <translation>翻譯</translation>
    </message>
    <message id="image.translate.title">
        <source>Translate Image</source>
        <translation>翻譯影像</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as Rich Text</source>
        <translation>複製為格式化文字</translation>
    </message>
    <message id="md.export.docx">
        <source>Word Document</source>
        <translation>Word 文件</translation>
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
        <translation>PNG 影像</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message id="media.duration">
        <source>Duration</source>
        <translation>長度</translation>
    </message>
    <message id="media.export.full_duration">
        <source>Full length</source>
        <translation>完整長度</translation>
    </message>
    <message id="media.export.save">
        <source>Save…</source>
        <translation>儲存…</translation>
    </message>
    <message id="media.mute">
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message id="media.speed">
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message id="media.unmute">
        <source>Unmute</source>
        <translation>取消靜音</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message id="mode.preview">
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message id="quickglim.open_window">
        <source>Open in Window</source>
        <translation>在視窗中開啟</translation>
    </message>
    <message id="video.edit.strip_audio">
        <source>Remove audio track</source>
        <translation>移除音軌</translation>
    </message>
    <message id="video.export.title">
        <source>Export Clip</source>
        <translation>匯出片段</translation>
    </message>
    <message id="video.export_clip">
        <source>Export Clip…</source>
        <translation>匯出片段…</translation>
    </message>
    <message id="video.frame">
        <source>Frame</source>
        <translation>影格</translation>
    </message>
    <message id="video.frame.annotate">
        <source>Annotate Frame</source>
        <translation>為影格加上註解</translation>
    </message>
    <message id="video.frame.copy">
        <source>Copy Frame</source>
        <translation>複製影格</translation>
    </message>
    <message id="video.frame.save">
        <source>Save Frame…</source>
        <translation>儲存影格…</translation>
    </message>
</context>
</TS>
