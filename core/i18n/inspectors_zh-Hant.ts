<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name></name>
    <message id="inspection.timeout">
        <source>The inspection took too long and was stopped.</source>
        <translation>檢查耗時過久，已停止。</translation>
    </message>
    <message id="inspection.command_failed">
        <source>The inspection tool reported an error.</source>
        <translation>檢查工具回報了錯誤。</translation>
    </message>
    <message id="quicklook.unsupported">
        <source>This action is not available in the Quick Look preview.</source>
        <translation>此動作無法在快速查看預覽中使用。</translation>
    </message>
    <message id="archive.unreadable">
        <source>The archive could not be read. It may be damaged or in an unsupported format.</source>
        <translation>無法讀取封存檔。檔案可能已損毀或格式不受支援。</translation>
    </message>
    <message id="archive.invalid_path">
        <source>The archive contains a member whose name is not a safe relative path.</source>
        <translation>封存檔中包含名稱不是安全相對路徑的成員。</translation>
    </message>
    <message id="archive.duplicate">
        <source>The archive lists the same member path more than once.</source>
        <translation>封存檔多次列出相同的成員路徑。</translation>
    </message>
    <message id="archive.links">
        <source>The archive contains links or special files, which are not extracted or opened.</source>
        <translation>封存檔中包含連結或特殊檔案，這些檔案不會被解壓縮或開啟。</translation>
    </message>
    <message id="archive.unsupported_method">
        <source>This archive uses a format or compression method that cannot be read here.</source>
        <translation>此封存檔使用了無法在此讀取的格式或壓縮方式。</translation>
    </message>
    <message id="archive.zstd_unavailable">
        <source>The zstd decompressor needed for this archive is not available.</source>
        <translation>無法使用此封存檔所需的 zstd 解壓縮程式。</translation>
    </message>
    <message id="archive.large">
        <source>This member is too large to preview, or its size is unknown.</source>
        <translation>此成員太大而無法預覽，或其大小不明。</translation>
    </message>
    <message id="archive.conflict">
        <source>An item with the same name already exists in the destination folder.</source>
        <translation>目的地資料夾中已有同名項目。</translation>
    </message>
    <message id="folder.unreadable">
        <source>The folder could not be read.</source>
        <translation>無法讀取資料夾。</translation>
    </message>
    <message id="folder.git_error">
        <source>The version-control status could not be read.</source>
        <translation>無法讀取版本控制狀態。</translation>
    </message>
    <message id="folder.directory">
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message id="archive.refused_name">
        <source>Name not allowed</source>
        <translation>不允許的名稱</translation>
    </message>
    <message id="file.link">
        <source>Link</source>
        <translation>連結</translation>
    </message>
    <message id="project.swift">
        <source>Swift</source>
        <translation>Swift</translation>
    </message>
    <message id="project.node">
        <source>Node.js</source>
        <translation>Node.js</translation>
    </message>
    <message id="project.python">
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message id="project.rust">
        <source>Rust</source>
        <translation>Rust</translation>
    </message>
    <message id="project.go">
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message id="project.docker">
        <source>Docker</source>
        <translation>Docker</translation>
    </message>
    <message id="project.make">
        <source>Make</source>
        <translation>Make</translation>
    </message>
    <message id="bundle.invalid_plist">
        <source>The property list could not be read.</source>
        <translation>無法讀取屬性列表。</translation>
    </message>
    <message id="bundle.invalid_iso">
        <source>The file is not an ISO 9660 image.</source>
        <translation>此檔案不是 ISO 9660 映像檔。</translation>
    </message>
    <message id="bundle.invalid_xml">
        <source>The package's metadata is not well-formed XML.</source>
        <translation>套件的後設資料不是格式正確的 XML。</translation>
    </message>
    <message id="bundle.no_metadata">
        <source>The package holds no PackageInfo or Distribution file.</source>
        <translation>套件中沒有 PackageInfo 或 Distribution 檔案。</translation>
    </message>
    <message id="gatekeeper.unavailable">
        <source>Gatekeeper and notarisation cannot be assessed on Linux: Apple's assessment tool and ticket service do not exist here.</source>
        <translation>無法在 Linux 上評估 Gatekeeper 與公證：此處沒有 Apple 的評估工具與票證服務。</translation>
    </message>
    <message id="cap.sandbox">
        <source>App Sandbox</source>
        <translation>App 沙盒</translation>
    </message>
    <message id="cap.runtime">
        <source>Hardened Runtime</source>
        <translation>強化執行階段</translation>
    </message>
    <message id="cap.client">
        <source>Outgoing Network Connections</source>
        <translation>傳出網路連線</translation>
    </message>
    <message id="cap.server">
        <source>Incoming Network Connections</source>
        <translation>傳入網路連線</translation>
    </message>
    <message id="cap.camera">
        <source>Camera</source>
        <translation>相機</translation>
    </message>
    <message id="cap.microphone">
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message id="cap.files">
        <source>File Access</source>
        <translation>檔案存取</translation>
    </message>
    <message id="cap.keychain">
        <source>Keychain Sharing</source>
        <translation>鑰匙圈共享</translation>
    </message>
    <message id="cap.events">
        <source>Apple Events</source>
        <translation>Apple 事件</translation>
    </message>
    <message id="cap.location">
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message id="cap.contacts">
        <source>Contacts</source>
        <translation>聯絡人</translation>
    </message>
    <message id="cap.calendars">
        <source>Calendars</source>
        <translation>行事曆</translation>
    </message>
    <message id="cap.photos">
        <source>Photos Library</source>
        <translation>照片圖庫</translation>
    </message>
    <message id="cap.bluetooth">
        <source>Bluetooth</source>
        <translation>藍牙</translation>
    </message>
    <message id="cap.print">
        <source>Printing</source>
        <translation>列印</translation>
    </message>
    <message id="cap.groups">
        <source>App Groups</source>
        <translation>App 群組</translation>
    </message>
    <message id="cap.icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="signature.unsigned_code">
        <source>Part of the code carries no signature.</source>
        <translation>部分程式碼沒有簽章。</translation>
    </message>
    <message id="signature.page_mismatch">
        <source>A page of the code does not match its signature.</source>
        <translation>某個程式碼頁面與其簽章不符。</translation>
    </message>
    <message id="signature.slot_mismatch">
        <source>A signed part of the application does not match its signature.</source>
        <translation>應用程式的某個已簽署部分與其簽章不符。</translation>
    </message>
    <message id="signature.resource_changed">
        <source>A sealed resource was changed.</source>
        <translation>某個已封存的資源已被變更。</translation>
    </message>
    <message id="signature.resource_missing">
        <source>A sealed resource is missing.</source>
        <translation>某個已封存的資源遺失。</translation>
    </message>
    <message id="signature.resource_added">
        <source>A file was added after the resources were sealed.</source>
        <translation>資源封存後加入了檔案。</translation>
    </message>
    <message id="signature.cms_failure">
        <source>The signature does not verify with its certificates.</source>
        <translation>無法以其憑證驗證簽章。</translation>
    </message>
    <message id="signature.malformed">
        <source>The code signature is damaged.</source>
        <translation>程式碼簽章已損毀。</translation>
    </message>
    <message id="bundle.unknown">
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message id="bundle.accepted">
        <source>Accepted</source>
        <translation>已接受</translation>
    </message>
    <message id="bundle.rejected">
        <source>Rejected</source>
        <translation>已拒絕</translation>
    </message>
    <message id="bundle.unconfirmed">
        <source>Unconfirmed</source>
        <translation>未確認</translation>
    </message>
    <message id="bundle.notarized">
        <source>Notarized</source>
        <translation>已公證</translation>
    </message>
    <message id="bundle.unnotarized">
        <source>Not notarized</source>
        <translation>未公證</translation>
    </message>
    <message id="bundle.signed">
        <source>Signed</source>
        <translation>已簽署</translation>
    </message>
    <message id="bundle.adhoc">
        <source>Signed ad hoc</source>
        <translation>臨時簽署</translation>
    </message>
    <message id="bundle.unsigned">
        <source>Unsigned</source>
        <translation>未簽署</translation>
    </message>
    <message id="bundle.invalid">
        <source>Invalid signature</source>
        <translation>簽章無效</translation>
    </message>
    <message id="bundle.arm">
        <source>Apple silicon</source>
        <translation>Apple 晶片</translation>
    </message>
    <message id="bundle.intel">
        <source>Intel</source>
        <translation>Intel</translation>
    </message>
    <message id="bundle.universal">
        <source>Universal</source>
        <translation>通用</translation>
    </message>
</context>
</TS>
