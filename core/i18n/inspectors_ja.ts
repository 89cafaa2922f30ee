<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="inspection.timeout">
        <source>The inspection took too long and was stopped.</source>
        <translation>検査に時間がかかりすぎたため、中止しました。</translation>
    </message>
    <message id="inspection.command_failed">
        <source>The inspection tool reported an error.</source>
        <translation>検査ツールがエラーを報告しました。</translation>
    </message>
    <message id="quicklook.unsupported">
        <source>This action is not available in the Quick Look preview.</source>
        <translation>この操作はクイックルックのプレビューでは使用できません。</translation>
    </message>
    <message id="archive.unreadable">
        <source>The archive could not be read. It may be damaged or in an unsupported format.</source>
        <translation>アーカイブを読み込めませんでした。破損しているか、サポートされていない形式の可能性があります。</translation>
    </message>
    <message id="archive.invalid_path">
        <source>The archive contains a member whose name is not a safe relative path.</source>
        <translation>アーカイブに、安全な相対パスではない名前のメンバーが含まれています。</translation>
    </message>
    <message id="archive.duplicate">
        <source>The archive lists the same member path more than once.</source>
        <translation>アーカイブに同じメンバーパスが複数回記載されています。</translation>
    </message>
    <message id="archive.links">
        <source>The archive contains links or special files, which are not extracted or opened.</source>
        <translation>アーカイブにリンクまたは特殊ファイルが含まれています。これらは展開も表示もされません。</translation>
    </message>
    <message id="archive.unsupported_method">
        <source>This archive uses a format or compression method that cannot be read here.</source>
        <translation>このアーカイブはここで読み込めない形式または圧縮方式を使用しています。</translation>
    </message>
    <message id="archive.zstd_unavailable">
        <source>The zstd decompressor needed for this archive is not available.</source>
        <translation>このアーカイブに必要な zstd 展開プログラムがありません。</translation>
    </message>
    <message id="archive.large">
        <source>This member is too large to preview, or its size is unknown.</source>
        <translation>このメンバーは大きすぎるか、サイズが不明なため、プレビューできません。</translation>
    </message>
    <message id="archive.conflict">
        <source>An item with the same name already exists in the destination folder.</source>
        <translation>同じ名前の項目が展開先フォルダーにすでに存在します。</translation>
    </message>
    <message id="folder.unreadable">
        <source>The folder could not be read.</source>
        <translation>フォルダーを読み込めませんでした。</translation>
    </message>
    <message id="folder.git_error">
        <source>The version-control status could not be read.</source>
        <translation>バージョン管理の状態を読み込めませんでした。</translation>
    </message>
    <message id="folder.directory">
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message id="archive.refused_name">
        <source>Name not allowed</source>
        <translation>使用できない名前</translation>
    </message>
    <message id="file.link">
        <source>Link</source>
        <translation>リンク</translation>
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
        <translation>プロパティリストを読み込めませんでした。</translation>
    </message>
    <message id="bundle.invalid_iso">
        <source>The file is not an ISO 9660 image.</source>
        <translation>このファイルは ISO 9660 イメージではありません。</translation>
    </message>
    <message id="bundle.invalid_xml">
        <source>The package's metadata is not well-formed XML.</source>
        <translation>パッケージのメタデータが正しい形式の XML ではありません。</translation>
    </message>
    <message id="bundle.no_metadata">
        <source>The package holds no PackageInfo or Distribution file.</source>
        <translation>パッケージに PackageInfo ファイルも Distribution ファイルもありません。</translation>
    </message>
    <message id="gatekeeper.unavailable">
        <source>Gatekeeper and notarisation cannot be assessed on Linux: Apple's assessment tool and ticket service do not exist here.</source>
        <translation>Linux では Gatekeeper と公証を評価できません。Apple の評価ツールとチケットサービスがここには存在しないためです。</translation>
    </message>
    <message id="cap.sandbox">
        <source>App Sandbox</source>
        <translation>App Sandbox</translation>
    </message>
    <message id="cap.runtime">
        <source>Hardened Runtime</source>
        <translation>Hardened Runtime</translation>
    </message>
    <message id="cap.client">
        <source>Outgoing Network Connections</source>
        <translation>送信ネットワーク接続</translation>
    </message>
    <message id="cap.server">
        <source>Incoming Network Connections</source>
        <translation>受信ネットワーク接続</translation>
    </message>
    <message id="cap.camera">
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message id="cap.microphone">
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message id="cap.files">
        <source>File Access</source>
        <translation>ファイルアクセス</translation>
    </message>
    <message id="cap.keychain">
        <source>Keychain Sharing</source>
        <translation>キーチェーン共有</translation>
    </message>
    <message id="cap.events">
        <source>Apple Events</source>
        <translation>Apple Events</translation>
    </message>
    <message id="cap.location">
        <source>Location</source>
        <translation>位置情報</translation>
    </message>
    <message id="cap.contacts">
        <source>Contacts</source>
        <translation>連絡先</translation>
    </message>
    <message id="cap.calendars">
        <source>Calendars</source>
        <translation>カレンダー</translation>
    </message>
    <message id="cap.photos">
        <source>Photos Library</source>
        <translation>写真ライブラリ</translation>
    </message>
    <message id="cap.bluetooth">
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message id="cap.print">
        <source>Printing</source>
        <translation>印刷</translation>
    </message>
    <message id="cap.groups">
        <source>App Groups</source>
        <translation>App Groups</translation>
    </message>
    <message id="cap.icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="signature.unsigned_code">
        <source>Part of the code carries no signature.</source>
        <translation>コードの一部に署名がありません。</translation>
    </message>
    <message id="signature.page_mismatch">
        <source>A page of the code does not match its signature.</source>
        <translation>コードのページが署名と一致しません。</translation>
    </message>
    <message id="signature.slot_mismatch">
        <source>A signed part of the application does not match its signature.</source>
        <translation>アプリケーションの署名済み部分が署名と一致しません。</translation>
    </message>
    <message id="signature.resource_changed">
        <source>A sealed resource was changed.</source>
        <translation>封印されたリソースが変更されました。</translation>
    </message>
    <message id="signature.resource_missing">
        <source>A sealed resource is missing.</source>
        <translation>封印されたリソースが見つかりません。</translation>
    </message>
    <message id="signature.resource_added">
        <source>A file was added after the resources were sealed.</source>
        <translation>リソースの封印後にファイルが追加されました。</translation>
    </message>
    <message id="signature.cms_failure">
        <source>The signature does not verify with its certificates.</source>
        <translation>署名を証明書で検証できません。</translation>
    </message>
    <message id="signature.malformed">
        <source>The code signature is damaged.</source>
        <translation>コード署名が破損しています。</translation>
    </message>
    <message id="bundle.unknown">
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message id="bundle.accepted">
        <source>Accepted</source>
        <translation>承認</translation>
    </message>
    <message id="bundle.rejected">
        <source>Rejected</source>
        <translation>拒否</translation>
    </message>
    <message id="bundle.unconfirmed">
        <source>Unconfirmed</source>
        <translation>未確認</translation>
    </message>
    <message id="bundle.notarized">
        <source>Notarized</source>
        <translation>公証済み</translation>
    </message>
    <message id="bundle.unnotarized">
        <source>Not notarized</source>
        <translation>未公証</translation>
    </message>
    <message id="bundle.signed">
        <source>Signed</source>
        <translation>署名済み</translation>
    </message>
    <message id="bundle.adhoc">
        <source>Signed ad hoc</source>
        <translation>アドホック署名</translation>
    </message>
    <message id="bundle.unsigned">
        <source>Unsigned</source>
        <translation>未署名</translation>
    </message>
    <message id="bundle.invalid">
        <source>Invalid signature</source>
        <translation>無効な署名</translation>
    </message>
    <message id="bundle.arm">
        <source>Apple silicon</source>
        <translation>Apple シリコン</translation>
    </message>
    <message id="bundle.intel">
        <source>Intel</source>
        <translation>Intel</translation>
    </message>
    <message id="bundle.universal">
        <source>Universal</source>
        <translation>ユニバーサル</translation>
    </message>
</context>
</TS>
