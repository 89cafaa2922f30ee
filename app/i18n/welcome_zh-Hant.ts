<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="welcome.hero.code">
        <source>Review code</source>
        <translation>審閱程式碼</translation>
    </message>
    <message id="welcome.hero.image">
        <source>Cut out images</source>
        <translation>影像去背</translation>
    </message>
    <message id="welcome.hero.markdown">
        <source>Render Markdown</source>
        <translation>轉譯 Markdown</translation>
    </message>
    <message id="welcome.hero.media">
        <source>Trim media</source>
        <translation>修剪媒體</translation>
    </message>
    <message id="welcome.hero.pdf">
        <source>Edit PDFs</source>
        <translation>編輯 PDF</translation>
    </message>
    <message id="welcome.hero.table">
        <source>Rearrange tables</source>
        <translation>重新排列表格</translation>
    </message>
    <message id="feedback.footer.title">
        <source>Send feedback</source>
        <translation>傳送意見回饋</translation>
    </message>
    <message id="onboarding.space.enable">
        <source>Turn on space-bar preview</source>
        <translation>啟用空白鍵預覽</translation>
    </message>
    <message id="welcome.drop.subtitle">
        <source>Release to preview it here</source>
        <translation>放開即可在此預覽</translation>
    </message>
    <message id="welcome.drop.title">
        <source>Drop a file to open it</source>
        <translation>拖放檔案以開啟</translation>
    </message>
    <message id="welcome.guide.arrows_detail">
        <source>Move to the next or previous file</source>
        <translation>移至下一個或上一個檔案</translation>
    </message>
    <message id="welcome.guide.drop_detail">
        <source>Drop a file here or choose one</source>
        <translation>將檔案拖放至此處或選擇一個檔案</translation>
    </message>
    <message id="welcome.guide.drop_key">
        <source>Drop</source>
        <translation>拖放</translation>
    </message>
    <message id="welcome.guide.edit_detail">
        <source>Edit the file in place</source>
        <translation>原地編輯檔案</translation>
    </message>
    <message id="welcome.guide.ready">
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message id="welcome.guide.space_detail">
        <source>Preview the selected file in Thunar</source>
        <translation>預覽 Thunar 中所選的檔案</translation>
    </message>
    <message id="welcome.guide.title">
        <source>Shortcuts</source>
        <translation>快捷鍵</translation>
    </message>
    <message id="welcome.open_finder">
        <source>Open the file manager</source>
        <translation>開啟檔案管理員</translation>
    </message>
    <message id="welcome.quickstart.defaults">
        <source>Default app</source>
        <translation>預設應用程式</translation>
    </message>
    <message id="welcome.quickstart.defaults_detail">
        <source>Open files with Brevix by default</source>
        <translation>預設以 Brevix 開啟檔案</translation>
    </message>
    <message id="welcome.quickstart.setup">
        <source>Set up</source>
        <translation>設定</translation>
    </message>
    <message id="welcome.quickstart.space_detail">
        <source>Press space in Thunar to preview</source>
        <translation>在 Thunar 中按空白鍵預覽</translation>
    </message>
    <message id="welcome.quickstart.title">
        <source>Quick start</source>
        <translation>快速入門</translation>
    </message>
    <message id="welcome.ready.subtitle">
        <source>Select a file in Thunar and press the space bar.</source>
        <translation>在 Thunar 中選取檔案並按下空白鍵。</translation>
    </message>
    <message id="welcome.recent.clear">
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message id="welcome.recent.open">
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message id="welcome.recent.remove">
        <source>Remove from Recents</source>
        <translation>從最近使用項目中移除</translation>
    </message>
    <message id="welcome.recent.title">
        <source>RECENT FILES</source>
        <translation>最近使用的檔案</translation>
    </message>
    <message id="welcome.setup.active_count_fmt">
        <source>Opens %1 kinds of files</source>
        <translation>開啟 %1 種檔案</translation>
    </message>
    <message id="welcome.setup.allow">
        <source>Allow</source>
        <translation>允許</translation>
    </message>
    <message id="welcome.setup.checking">
        <source>Checking…</source>
        <translation>正在檢查…</translation>
    </message>
    <message id="welcome.setup.enable">
        <source>Turn on</source>
        <translation>啟用</translation>
    </message>
    <message id="welcome.setup.enabled">
        <source>On</source>
        <translation>已啟用</translation>
    </message>
    <message id="welcome.setup.progress_fmt">
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="welcome.unready.subtitle">
        <source>Turn on the space-bar preview to look into files from Thunar.</source>
        <translation>啟用空白鍵預覽，即可從 Thunar 查看檔案內容。</translation>
    </message>
</context>
</TS>
