<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="welcome.hero.code">
        <source>Review code</source>
        <translation>审阅代码</translation>
    </message>
    <message id="welcome.hero.image">
        <source>Cut out images</source>
        <translation>抠出图像</translation>
    </message>
    <message id="welcome.hero.markdown">
        <source>Render Markdown</source>
        <translation>渲染 Markdown</translation>
    </message>
    <message id="welcome.hero.media">
        <source>Trim media</source>
        <translation>剪辑媒体</translation>
    </message>
    <message id="welcome.hero.pdf">
        <source>Edit PDFs</source>
        <translation>编辑 PDF</translation>
    </message>
    <message id="welcome.hero.table">
        <source>Rearrange tables</source>
        <translation>重排表格</translation>
    </message>
    <message id="feedback.footer.title">
        <source>Send feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message id="onboarding.space.enable">
        <source>Turn on space-bar preview</source>
        <translation>开启空格键预览</translation>
    </message>
    <message id="welcome.drop.subtitle">
        <source>Release to preview it here</source>
        <translation>松开即可在此预览</translation>
    </message>
    <message id="welcome.drop.title">
        <source>Drop a file to open it</source>
        <translation>拖放文件以打开</translation>
    </message>
    <message id="welcome.guide.arrows_detail">
        <source>Move to the next or previous file</source>
        <translation>移到下一个或上一个文件</translation>
    </message>
    <message id="welcome.guide.drop_detail">
        <source>Drop a file here or choose one</source>
        <translation>将文件拖放到此处或选择一个文件</translation>
    </message>
    <message id="welcome.guide.drop_key">
        <source>Drop</source>
        <translation>拖放</translation>
    </message>
    <message id="welcome.guide.edit_detail">
        <source>Edit the file in place</source>
        <translation>原地编辑文件</translation>
    </message>
    <message id="welcome.guide.ready">
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message id="welcome.guide.space_detail">
        <source>Preview the selected file in Thunar</source>
        <translation>预览 Thunar 中所选的文件</translation>
    </message>
    <message id="welcome.guide.title">
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message id="welcome.open_finder">
        <source>Open the file manager</source>
        <translation>打开文件管理器</translation>
    </message>
    <message id="welcome.quickstart.defaults">
        <source>Default app</source>
        <translation>默认应用</translation>
    </message>
    <message id="welcome.quickstart.defaults_detail">
        <source>Open files with Brevix by default</source>
        <translation>默认使用 Brevix 打开文件</translation>
    </message>
    <message id="welcome.quickstart.setup">
        <source>Set up</source>
        <translation>设置</translation>
    </message>
    <message id="welcome.quickstart.space_detail">
        <source>Press space in Thunar to preview</source>
        <translation>在 Thunar 中按空格键预览</translation>
    </message>
    <message id="welcome.quickstart.title">
        <source>Quick start</source>
        <translation>快速入门</translation>
    </message>
    <message id="welcome.ready.subtitle">
        <source>Select a file in Thunar and press the space bar.</source>
        <translation>在 Thunar 中选择一个文件并按空格键。</translation>
    </message>
    <message id="welcome.recent.clear">
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message id="welcome.recent.open">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="welcome.recent.remove">
        <source>Remove from Recents</source>
        <translation>从最近使用中移除</translation>
    </message>
    <message id="welcome.recent.title">
        <source>RECENT FILES</source>
        <translation>最近的文件</translation>
    </message>
    <message id="welcome.setup.active_count_fmt">
        <source>Opens %1 kinds of files</source>
        <translation>打开 %1 种文件</translation>
    </message>
    <message id="welcome.setup.allow">
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message id="welcome.setup.checking">
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message id="welcome.setup.enable">
        <source>Turn on</source>
        <translation>开启</translation>
    </message>
    <message id="welcome.setup.enabled">
        <source>On</source>
        <translation>已开启</translation>
    </message>
    <message id="welcome.setup.progress_fmt">
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="welcome.unready.subtitle">
        <source>Turn on the space-bar preview to look into files from Thunar.</source>
        <translation>开启空格键预览，即可从 Thunar 中查看文件内容。</translation>
    </message>
</context>
</TS>
