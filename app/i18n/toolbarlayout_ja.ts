<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="%@ · %lldpx">
        <source>%1 · %2px</source>
        <translation>%1 · %2px</translation>
    </message>
    <message id="action.open_in_browser">
        <source>Open in Browser</source>
        <translation>ブラウザーで開く</translation>
    </message>
    <message id="action.reload">
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message id="audio.bit_rate">
        <source>Bit Rate</source>
        <translation>ビットレート</translation>
    </message>
    <message id="audio.channels">
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message id="audio.export.title">
        <source>Export Audio</source>
        <translation>オーディオをエクスポート</translation>
    </message>
    <message id="audio.format">
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message id="audio.info">
        <source>Audio Info</source>
        <translation>オーディオ情報</translation>
    </message>
    <message id="audio.sample_rate">
        <source>Sample Rate</source>
        <translation>サンプルレート</translation>
    </message>
    <message id="file.copy_path">
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
    <message id="file.more">
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message id="html.copy_png">
        <source>Copy as PNG</source>
        <translation>PNG としてコピー</translation>
    </message>
    <message id="html.copy_source">
        <source>Copy Source</source>
        <translation>ソースをコピー</translation>
    </message>
    <message id="html.export">
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message id="html.save_png">
        <source>Save as PNG…</source>
        <translation>PNG として保存…</translation>
    </message>
    <message id="html.source">
        <source>Show Source</source>
        <translation>ソースを表示</translation>
    </message>
    <message id="html.viewport">
        <source>Viewport</source>
        <translation>ビューポート</translation>
    </message>
    <message id="image.action.copy_png_plain">
        <source>Copy as PNG</source>
        <translation>PNG としてコピー</translation>
    </message>
    <message id="image.action.cutout">
        <source>Cut Out Subject</source>
        <translation>被写体を切り抜く</translation>
    </message>
    <message id="image.action.cutout_short">
        <source>Cut Out</source>
        <translation>切り抜き</translation>
    </message>
    <message id="image.action.filmstrip_hide">
        <source>Hide Filmstrip</source>
        <translation>フィルムストリップを隠す</translation>
    </message>
    <message id="image.action.filmstrip_show">
        <source>Show Filmstrip</source>
        <translation>フィルムストリップを表示</translation>
    </message>
    <message id="image.action.ocr">
        <source>Recognize Text</source>
        <translation>テキスト認識</translation>
    </message>
    <message id="image.action.ocr_short">
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message id="image.action.original">
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message id="image.backdrop.adaptive">
        <source>Adaptive</source>
        <translation>自動</translation>
    </message>
    <message id="image.backdrop.checkerboard">
        <source>Checkerboard</source>
        <translation>市松模様</translation>
    </message>
    <message id="image.backdrop.dark">
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message id="image.backdrop.light">
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message id="image.backdrop.title">
        <source>Backdrop</source>
        <translation>背景</translation>
    </message>
    <message id="image.translate.action">
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message id="image.translate.title">
        <source>Translate Image</source>
        <translation>画像を翻訳</translation>
    </message>
    <message id="md.copy_rich_text">
        <source>Copy as Rich Text</source>
        <translation>リッチテキストとしてコピー</translation>
    </message>
    <message id="md.export.docx">
        <source>Word Document</source>
        <translation>Word 文書</translation>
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
        <translation>PNG 画像</translation>
    </message>
    <message id="md.export.title">
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message id="media.duration">
        <source>Duration</source>
        <translation>再生時間</translation>
    </message>
    <message id="media.export.full_duration">
        <source>Full length</source>
        <translation>全体</translation>
    </message>
    <message id="media.export.save">
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message id="media.mute">
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message id="media.speed">
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message id="media.unmute">
        <source>Unmute</source>
        <translation>ミュート解除</translation>
    </message>
    <message id="mode.edit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="mode.preview">
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message id="quickglim.open_window">
        <source>Open in Window</source>
        <translation>ウィンドウで開く</translation>
    </message>
    <message id="video.edit.strip_audio">
        <source>Remove audio track</source>
        <translation>オーディオトラックを削除</translation>
    </message>
    <message id="video.export.title">
        <source>Export Clip</source>
        <translation>クリップをエクスポート</translation>
    </message>
    <message id="video.export_clip">
        <source>Export Clip…</source>
        <translation>クリップをエクスポート…</translation>
    </message>
    <message id="video.frame">
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message id="video.frame.annotate">
        <source>Annotate Frame</source>
        <translation>フレームに注釈を付ける</translation>
    </message>
    <message id="video.frame.copy">
        <source>Copy Frame</source>
        <translation>フレームをコピー</translation>
    </message>
    <message id="video.frame.save">
        <source>Save Frame…</source>
        <translation>フレームを保存…</translation>
    </message>
</context>
</TS>
