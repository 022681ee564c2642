<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>orvane %1
Copyright (c) 2026 L&apos;équipe Orvane
Licence MIT : vous êtes libre de modifier et de redistribuer ce jeu.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure de ce que permet la loi.
</source>
        <translation>orvane %1
Copyright (c) 2026 Das Orvane-Team
MIT-Lizenz: Sie dürfen dieses Spiel frei verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
    <message>
        <source>orvane : option non reconnue « %1 »
</source>
        <translation>orvane: Unbekannte Option »%1«
</translation>
    </message>
    <message>
        <source>orvane : opérande superflu « %1 »
</source>
        <translation>orvane: Überzähliger Operand »%1«
</translation>
    </message>
    <message>
        <source>Saisissez « orvane --help » pour plus d&apos;informations.
</source>
        <translation>Mit »orvane --help« erhalten Sie weitere Informationen.
</translation>
    </message>
    <message>
        <source>Utilisation : orvane [OPTION]...
Bandit manchot pour un joueur : misez de 1 à %1 € et tirez le levier.

      --help     afficher cette aide et quitter
      --version  afficher la version et quitter

Les options de Qt pour l&apos;affichage sont acceptées aussi, comme -platform,
-display ou -style : voir orvane(6).

Page d&apos;accueil : &lt;https://orvane.example&gt;
</source>
        <translation>Aufruf: orvane [OPTION]...
Einarmiger Bandit für einen Spieler: 1 bis %1&#xa0;€ setzen und am Hebel ziehen.

      --help     diese Hilfe anzeigen und beenden
      --version  Versionsinformation anzeigen und beenden

Die Anzeigeoptionen von Qt, etwa -platform, -display und -style,
werden ebenfalls angenommen; siehe orvane(6).

Website: &lt;https://orvane.example&gt;
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orvane v%1</source>
        <translation>Orvane v%1</translation>
    </message>
    <message>
        <source>Banque 100 €</source>
        <translation>Guthaben 100&#xa0;€</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Gains - Meilleur Score - A propos</source>
        <translation>Gewinnplan – Rekord – Über Orvane</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Rouleau %1</source>
        <translation>Walze %1</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Mise € </source>
        <translation>Einsatz </translation>
    </message>
    <message>
        <source>Mise</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Banque </source>
        <translation>Guthaben </translation>
    </message>
    <message>
        <source>Ca roule ...</source>
        <translation>Die Walzen drehen sich …</translation>
    </message>
    <message>
        <source>Gagné %1 €</source>
        <translation>Gewinn: %1&#xa0;€</translation>
    </message>
    <message>
        <source>Jackpot !!! Gagné %1 €</source>
        <translation>Jackpot! Gewinn: %1&#xa0;€</translation>
    </message>
    <message>
        <source>Perdu !</source>
        <translation>Leider verloren</translation>
    </message>
    <message>
        <source>%1 - Banque %2 €</source>
        <translation>%1 – Guthaben: %2&#xa0;€</translation>
    </message>
    <message>
        <source>Réalisé par : %1</source>
        <translation>Aufgestellt von: %1</translation>
    </message>
    <message>
        <source>La banque est vide : le prochain lancer termine la partie</source>
        <translation>Kein Guthaben mehr: Der nächste Dreh beendet das Spiel</translation>
    </message>
    <message>
        <source>Bravo ! - Meilleur score !</source>
        <translation>Glückwunsch – neuer Rekord!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>Faillite ! La banque ne fait pas de crédit !</source>
        <translation>Pleite! Die Bank gibt keinen Kredit!</translation>
    </message>
    <message>
        <source>Le meilleur score n&apos;a pas pu être enregistré dans le fichier de réglages :
%1</source>
        <translation>Der Rekord konnte nicht in der Einstellungsdatei gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Banque %1 - Mise € %2</source>
        <translation>Guthaben: %1 – Einsatz: %2&#xa0;€</translation>
    </message>
    <message>
        <source>Dernier lancer : %1</source>
        <translation>Letzter Dreh: %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Meilleur score :%1</source>
        <translation>Rekord: %1</translation>
    </message>
    <message>
        <source>Bravo ! - Vous quittez avec%1.</source>
        <translation>Gut gespielt! Sie gehen mit %1 nach Hause.</translation>
    </message>
</context>
<context>
    <name>MoneyText</name>
    <message>
        <source>La mise maxi est de %1 Euros</source>
        <translation>Einsatz bis %1&#xa0;€</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Meilleur Score</source>
        <translation>Neuer Rekord</translation>
    </message>
    <message>
        <source>Bravo vous avez réalisé le meilleur score !!!</source>
        <translation>Glückwunsch, ein neuer Rekord!!!</translation>
    </message>
    <message>
        <source>Votre nom :</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Meilleur score :%1</source>
        <translation>Rekord: %1</translation>
    </message>
    <message>
        <source>Anonyme</source>
        <translation>Anonym</translation>
    </message>
    <message>
        <source>Pour valider : Tab, puis Entrée sur le bouton OK</source>
        <translation>Zum Bestätigen Tab drücken, dann die Eingabetaste auf der Schaltfläche OK</translation>
    </message>
</context>
<context>
    <name>SafeFileReplacement</name>
    <message>
        <source>orvane : %1 : le meilleur score est enregistré, mais son dossier n&apos;a pas pu être écrit sur le disque
</source>
        <translation>orvane: %1: Der Rekord ist gespeichert, aber sein Ordner konnte nicht auf den Datenträger geschrieben werden
</translation>
    </message>
</context>
<context>
    <name>SdlClipPlayer</name>
    <message>
        <source>Effets sonores</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>orvane : pas de son : %1
</source>
        <translation>orvane: kein Ton: %1
</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Orvane : aucun affichage graphique disponible, lancez le jeu depuis une session de bureau.
</source>
        <translation>orvane: Keine grafische Anzeige verfügbar; starten Sie das Spiel in einer Desktop-Sitzung.
</translation>
    </message>
</context>
<context>
    <name>SymbolPictures</name>
    <message>
        <source>Citron</source>
        <translation>Zitrone</translation>
    </message>
    <message>
        <source>Cerise</source>
        <translation>Kirsche</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Prune</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>Cloche</source>
        <translation>Glocke</translation>
    </message>
    <message>
        <source>Étoile</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>BAR</source>
        <translation>BAR</translation>
    </message>
</context>
<context>
    <name>WinningsWindow</name>
    <message>
        <source>Les Gains - Meilleur Score - A propos</source>
        <translation>Gewinnplan – Rekord – Über Orvane</translation>
    </message>
    <message>
        <source>Les gains - Pour 1 € </source>
        <translation>Gewinnplan bei 1&#xa0;€ Einsatz </translation>
    </message>
    <message>
        <source>Meilleur Score </source>
        <translation>Rekord </translation>
    </message>
    <message>
        <source>A propos </source>
        <translation>Über Orvane </translation>
    </message>
    <message>
        <source>Réalisé par</source>
        <translation>Aufgestellt von</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Orvane Version %1</source>
        <translation>Orvane Version %1</translation>
    </message>
    <message>
        <source>L&apos;équipe Orvane - Décembre 2026</source>
        <translation>Das Orvane-Team – Dez. 2026</translation>
    </message>
    <message>
        <source>Url : %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>E-Mail : %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>Faire un don avec PayPal - Un solution gratuite, rapide et sécurisée.</source>
        <translation>Mit PayPal spenden – kostenlos, schnell und sicher</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 Euros</source>
        <translation>%1&#xa0;€</translation>
    </message>
    <message>
        <source>Remplace n&apos;importe quelle image dans les deux dernières colonnes.</source>
        <translation>Ersetzt jedes Symbol auf der zweiten und dritten Walze</translation>
    </message>
    <message>
        <source> * Les gains sont multipliés par la mise</source>
        <translation>Gewinne mit dem Einsatz multipliziert</translation>
    </message>
    <message>
        <source>Meilleur Score %1</source>
        <translation>Rekord: %1</translation>
    </message>
    <message>
        <source>Réalisé par %1</source>
        <translation>Aufgestellt von: %1</translation>
    </message>
    <message>
        <source>:/pictures/donate.png</source>
        <translation>:/pictures/donate_en.png</translation>
    </message>
</context>
</TS>
