<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="archive.compressed">
        <source>Compressed</source>
        <translation>壓縮後</translation>
    </message>
    <message id="archive.compression">
        <source>Compression</source>
        <translation>壓縮</translation>
    </message>
    <message id="archive.copy_path">
        <source>Copy Path</source>
        <translation>複製路徑</translation>
    </message>
    <message id="archive.expanded">
        <source>Expanded</source>
        <translation>展開後</translation>
    </message>
    <message id="archive.extract">
        <source>Extract</source>
        <translation>解壓縮</translation>
    </message>
    <message id="archive.extracted">
        <source>Extracted</source>
        <translation>已解壓縮</translation>
    </message>
    <message id="archive.not_previewable">
        <source>This item can't be previewed.</source>
        <translation>無法預覽此項目。</translation>
    </message>
    <message id="archive.selected">
        <source>Extract Item…</source>
        <translation>解壓縮項目…</translation>
    </message>
    <message id="file.partial">
        <source>Partial</source>
        <translation>部分</translation>
    </message>
    <message id="file.preview">
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message id="folder.changes">
        <source>%1 changes</source>
        <translation>%1 項變更</translation>
    </message>
    <message id="folder.clean">
        <source>Clean</source>
        <translation>無變更</translation>
    </message>
    <message id="folder.one_change">
        <source>1 change</source>
        <translation>1 項變更</translation>
    </message>
    <message id="folder.one_item">
        <source>1 item, %1</source>
        <translation>1 個項目，%1</translation>
    </message>
    <message id="folder.subtitle">
        <source>%1 items, %2</source>
        <translation>%1 個項目，%2</translation>
    </message>
    <message id="folder.size_more_than">
        <source>More than %1</source>
        <translation>超過 %1</translation>
    </message>
    <message id="folder.partial_help">
        <source>The folder holds more entries than were counted, or some could not be read.</source>
        <translation>此資料夾包含的項目多於已計算的數量，或部分項目無法讀取。</translation>
    </message>
    <message id="folder.up">
        <source>Enclosing Folder</source>
        <translation>上層資料夾</translation>
    </message>
    <message id="folder.open_readme">
        <source>Open README</source>
        <translation>開啟 README</translation>
    </message>
    <message id="folder.drill">
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message id="folder.terminal">
        <source>Open in Terminal</source>
        <translation>在終端機中開啟</translation>
    </message>
    <message id="folder.no_terminal">
        <source>No terminal application is installed.</source>
        <translation>未安裝終端機應用程式。</translation>
    </message>
    <message id="folder.code">
        <source>Code</source>
        <translation>程式碼</translation>
    </message>
    <message id="folder.images">
        <source>Images</source>
        <translation>影像</translation>
    </message>
    <message id="folder.media">
        <source>Media</source>
        <translation>媒體</translation>
    </message>
    <message id="folder.archives">
        <source>Archives</source>
        <translation>封存檔</translation>
    </message>
    <message id="folder.other">
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message id="file.expand">
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message id="font.installed">
        <source>Font installed</source>
        <translation>字型已安裝</translation>
    </message>
    <message id="font.temporary">
        <source>This font is a temporary copy from an archive. Extract it first, then install it.</source>
        <translation>此字型是來自封存檔的暫存複本。請先解壓縮，再進行安裝。</translation>
    </message>
    <message id="font.install_failed">
        <source>The font could not be installed.</source>
        <translation>無法安裝字型。</translation>
    </message>
    <message id="font.install_exists">
        <source>A font of this name is already installed in your font folder.</source>
        <translation>您的字型資料夾中已安裝同名字型。</translation>
    </message>
    <message id="font.no_book">
        <source>No font viewer is set up for this kind of file.</source>
        <translation>尚未為此類檔案設定字型檢視器。</translation>
    </message>
    <message id="font.book_failed">
        <source>The font viewer could not be started.</source>
        <translation>無法啟動字型檢視器。</translation>
    </message>
    <message id="bundle.read_only">
        <source>Read Only</source>
        <translation>唯讀</translation>
    </message>
    <message id="bundle.unmounted">
        <source>Not Mounted</source>
        <translation>未掛載</translation>
    </message>
    <message id="bundle.not_installed">
        <source>Not Installed</source>
        <translation>未安裝</translation>
    </message>
    <message id="bundle.application">
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message id="bundle.build">
        <source>Build</source>
        <translation>組建</translation>
    </message>
    <message id="bundle.minimum">
        <source>Minimum System</source>
        <translation>最低系統需求</translation>
    </message>
    <message id="bundle.arch">
        <source>Architecture</source>
        <translation>架構</translation>
    </message>
    <message id="bundle.signing">
        <source>Signature</source>
        <translation>簽章</translation>
    </message>
    <message id="bundle.team">
        <source>Team</source>
        <translation>團隊</translation>
    </message>
    <message id="bundle.authorities">
        <source>Authorities</source>
        <translation>授權單位</translation>
    </message>
    <message id="bundle.gatekeeper">
        <source>Gatekeeper</source>
        <translation>Gatekeeper</translation>
    </message>
    <message id="bundle.notarization">
        <source>Notarization</source>
        <translation>公證</translation>
    </message>
    <message id="bundle.report">
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message id="bundle.assessing">
        <source>Assessing…</source>
        <translation>正在評估…</translation>
    </message>
    <message id="bundle.capabilities">
        <source>Capabilities</source>
        <translation>功能</translation>
    </message>
    <message id="bundle.no_capabilities">
        <source>No capabilities declared</source>
        <translation>未宣告任何功能</translation>
    </message>
    <message id="bundle.entitlements">
        <source>Entitlements</source>
        <translation>權利</translation>
    </message>
    <message id="bundle.embedded">
        <source>Embedded Bundles</source>
        <translation>內嵌套件</translation>
    </message>
    <message id="bundle.none">
        <source>None</source>
        <translation>無</translation>
    </message>
    <message id="bundle.frameworks">
        <source>Frameworks</source>
        <translation>框架</translation>
    </message>
    <message id="bundle.plugins">
        <source>Plug-ins</source>
        <translation>外掛程式</translation>
    </message>
    <message id="bundle.services">
        <source>Services</source>
        <translation>服務</translation>
    </message>
    <message id="bundle.login">
        <source>Login Items</source>
        <translation>登入項目</translation>
    </message>
    <message id="bundle.disk">
        <source>Disk Image</source>
        <translation>磁碟映像檔</translation>
    </message>
    <message id="bundle.total">
        <source>Contents Size</source>
        <translation>內容大小</translation>
    </message>
    <message id="bundle.encrypted">
        <source>Encrypted</source>
        <translation>已加密</translation>
    </message>
    <message id="bundle.checksum">
        <source>Checksum</source>
        <translation>檢查碼</translation>
    </message>
    <message id="bundle.partitions">
        <source>Partitions</source>
        <translation>分割區</translation>
    </message>
    <message id="bundle.yes">
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message id="bundle.no">
        <source>No</source>
        <translation>否</translation>
    </message>
    <message id="bundle.sha256">
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message id="bundle.copy_hash">
        <source>Copy Digest</source>
        <translation>複製摘要</translation>
    </message>
    <message id="bundle.installer">
        <source>Packages</source>
        <translation>套件</translation>
    </message>
    <message id="bundle.package_id">
        <source>Identifier</source>
        <translation>識別碼</translation>
    </message>
    <message id="bundle.location">
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message id="bundle.installed_size">
        <source>Installed Size</source>
        <translation>安裝後大小</translation>
    </message>
    <message id="bundle.payload">
        <source>Payload</source>
        <translation>承載內容</translation>
    </message>
    <message id="bundle.one_entry">
        <source>1 entry</source>
        <translation>1 個項目</translation>
    </message>
    <message id="bundle.entries">
        <source>%1 entries</source>
        <translation>%1 個項目</translation>
    </message>
</context>
</TS>
