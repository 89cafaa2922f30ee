<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="inspection.timeout">
        <source>The inspection took too long and was stopped.</source>
        <translation>L’inspection a pris trop de temps et a été arrêtée.</translation>
    </message>
    <message id="inspection.command_failed">
        <source>The inspection tool reported an error.</source>
        <translation>L’outil d’inspection a signalé une erreur.</translation>
    </message>
    <message id="quicklook.unsupported">
        <source>This action is not available in the Quick Look preview.</source>
        <translation>Cette action n’est pas disponible dans l’aperçu Quick Look.</translation>
    </message>
    <message id="archive.unreadable">
        <source>The archive could not be read. It may be damaged or in an unsupported format.</source>
        <translation>L’archive n’a pas pu être lue. Elle est peut-être endommagée ou dans un format non pris en charge.</translation>
    </message>
    <message id="archive.invalid_path">
        <source>The archive contains a member whose name is not a safe relative path.</source>
        <translation>L’archive contient un membre dont le nom n’est pas un chemin relatif sûr.</translation>
    </message>
    <message id="archive.duplicate">
        <source>The archive lists the same member path more than once.</source>
        <translation>L’archive mentionne plusieurs fois le même chemin de membre.</translation>
    </message>
    <message id="archive.links">
        <source>The archive contains links or special files, which are not extracted or opened.</source>
        <translation>L’archive contient des liens ou des fichiers spéciaux, qui ne sont ni extraits ni ouverts.</translation>
    </message>
    <message id="archive.unsupported_method">
        <source>This archive uses a format or compression method that cannot be read here.</source>
        <translation>Cette archive utilise un format ou une méthode de compression qui ne peut pas être lu ici.</translation>
    </message>
    <message id="archive.zstd_unavailable">
        <source>The zstd decompressor needed for this archive is not available.</source>
        <translation>Le décompresseur zstd nécessaire pour cette archive n’est pas disponible.</translation>
    </message>
    <message id="archive.large">
        <source>This member is too large to preview, or its size is unknown.</source>
        <translation>Ce membre est trop volumineux pour l’aperçu, ou sa taille est inconnue.</translation>
    </message>
    <message id="archive.conflict">
        <source>An item with the same name already exists in the destination folder.</source>
        <translation>Un élément du même nom existe déjà dans le dossier de destination.</translation>
    </message>
    <message id="folder.unreadable">
        <source>The folder could not be read.</source>
        <translation>Le dossier n’a pas pu être lu.</translation>
    </message>
    <message id="folder.git_error">
        <source>The version-control status could not be read.</source>
        <translation>L’état du contrôle de version n’a pas pu être lu.</translation>
    </message>
    <message id="folder.directory">
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message id="archive.refused_name">
        <source>Name not allowed</source>
        <translation>Nom non autorisé</translation>
    </message>
    <message id="file.link">
        <source>Link</source>
        <translation>Lien</translation>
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
        <translation>La liste de propriétés n’a pas pu être lue.</translation>
    </message>
    <message id="bundle.invalid_iso">
        <source>The file is not an ISO 9660 image.</source>
        <translation>Le fichier n’est pas une image ISO 9660.</translation>
    </message>
    <message id="bundle.invalid_xml">
        <source>The package's metadata is not well-formed XML.</source>
        <translation>Les métadonnées du paquet ne sont pas du XML bien formé.</translation>
    </message>
    <message id="bundle.no_metadata">
        <source>The package holds no PackageInfo or Distribution file.</source>
        <translation>Le paquet ne contient aucun fichier PackageInfo ou Distribution.</translation>
    </message>
    <message id="gatekeeper.unavailable">
        <source>Gatekeeper and notarisation cannot be assessed on Linux: Apple's assessment tool and ticket service do not exist here.</source>
        <translation>Gatekeeper et la notarisation ne peuvent pas être évalués sous Linux : l’outil d’évaluation et le service de tickets d’Apple n’existent pas ici.</translation>
    </message>
    <message id="cap.sandbox">
        <source>App Sandbox</source>
        <translation>Sandbox d’app</translation>
    </message>
    <message id="cap.runtime">
        <source>Hardened Runtime</source>
        <translation>Environnement d’exécution renforcé</translation>
    </message>
    <message id="cap.client">
        <source>Outgoing Network Connections</source>
        <translation>Connexions réseau sortantes</translation>
    </message>
    <message id="cap.server">
        <source>Incoming Network Connections</source>
        <translation>Connexions réseau entrantes</translation>
    </message>
    <message id="cap.camera">
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message id="cap.microphone">
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message id="cap.files">
        <source>File Access</source>
        <translation>Accès aux fichiers</translation>
    </message>
    <message id="cap.keychain">
        <source>Keychain Sharing</source>
        <translation>Partage du trousseau</translation>
    </message>
    <message id="cap.events">
        <source>Apple Events</source>
        <translation>Apple Events</translation>
    </message>
    <message id="cap.location">
        <source>Location</source>
        <translation>Localisation</translation>
    </message>
    <message id="cap.contacts">
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message id="cap.calendars">
        <source>Calendars</source>
        <translation>Calendriers</translation>
    </message>
    <message id="cap.photos">
        <source>Photos Library</source>
        <translation>Photothèque</translation>
    </message>
    <message id="cap.bluetooth">
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message id="cap.print">
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message id="cap.groups">
        <source>App Groups</source>
        <translation>Groupes d’apps</translation>
    </message>
    <message id="cap.icloud">
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message id="signature.unsigned_code">
        <source>Part of the code carries no signature.</source>
        <translation>Une partie du code ne porte aucune signature.</translation>
    </message>
    <message id="signature.page_mismatch">
        <source>A page of the code does not match its signature.</source>
        <translation>Une page du code ne correspond pas à sa signature.</translation>
    </message>
    <message id="signature.slot_mismatch">
        <source>A signed part of the application does not match its signature.</source>
        <translation>Une partie signée de l’application ne correspond pas à sa signature.</translation>
    </message>
    <message id="signature.resource_changed">
        <source>A sealed resource was changed.</source>
        <translation>Une ressource scellée a été modifiée.</translation>
    </message>
    <message id="signature.resource_missing">
        <source>A sealed resource is missing.</source>
        <translation>Une ressource scellée est manquante.</translation>
    </message>
    <message id="signature.resource_added">
        <source>A file was added after the resources were sealed.</source>
        <translation>Un fichier a été ajouté après le scellement des ressources.</translation>
    </message>
    <message id="signature.cms_failure">
        <source>The signature does not verify with its certificates.</source>
        <translation>La signature ne se vérifie pas avec ses certificats.</translation>
    </message>
    <message id="signature.malformed">
        <source>The code signature is damaged.</source>
        <translation>La signature du code est endommagée.</translation>
    </message>
    <message id="bundle.unknown">
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message id="bundle.accepted">
        <source>Accepted</source>
        <translation>Accepté</translation>
    </message>
    <message id="bundle.rejected">
        <source>Rejected</source>
        <translation>Refusé</translation>
    </message>
    <message id="bundle.unconfirmed">
        <source>Unconfirmed</source>
        <translation>Non confirmé</translation>
    </message>
    <message id="bundle.notarized">
        <source>Notarized</source>
        <translation>Notarisé</translation>
    </message>
    <message id="bundle.unnotarized">
        <source>Not notarized</source>
        <translation>Non notarisé</translation>
    </message>
    <message id="bundle.signed">
        <source>Signed</source>
        <translation>Signé</translation>
    </message>
    <message id="bundle.adhoc">
        <source>Signed ad hoc</source>
        <translation>Signé ad hoc</translation>
    </message>
    <message id="bundle.unsigned">
        <source>Unsigned</source>
        <translation>Non signé</translation>
    </message>
    <message id="bundle.invalid">
        <source>Invalid signature</source>
        <translation>Signature non valide</translation>
    </message>
    <message id="bundle.arm">
        <source>Apple silicon</source>
        <translation>Apple silicon</translation>
    </message>
    <message id="bundle.intel">
        <source>Intel</source>
        <translation>Intel</translation>
    </message>
    <message id="bundle.universal">
        <source>Universal</source>
        <translation>Universel</translation>
    </message>
</context>
</TS>
