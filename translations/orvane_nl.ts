<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>orvane %1
Copyright (c) 2026 L&apos;équipe Orvane
Licence MIT : vous êtes libre de modifier et de redistribuer ce jeu.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure de ce que permet la loi.
</source>
        <translation>orvane %1
Copyright (c) 2026 Het Orvane-team
MIT-licentie: je mag dit spel vrij aanpassen en verder verspreiden.
Er is GEEN GARANTIE, voor zover de wet dit toestaat.
</translation>
    </message>
    <message>
        <source>orvane : option non reconnue « %1 »
</source>
        <translation>orvane: onbekende optie &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>orvane : opérande superflu « %1 »
</source>
        <translation>orvane: overbodig argument &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>Saisissez « orvane --help » pour plus d&apos;informations.
</source>
        <translation>Typ &apos;orvane --help&apos; voor meer informatie.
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
        <translation>Gebruik:  orvane [OPTIE]...
Eenarmige bandiet voor één speler: zet €&#xa0;1 tot €&#xa0;%1 in en trek aan de hendel.

      --help     deze hulptekst tonen en stoppen
      --version  programmaversie tonen en stoppen

Ook de weergaveopties van Qt, zoals -platform, -display en -style,
worden aanvaard; zie orvane(6).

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
        <translation>Saldo €&#xa0;100</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Gains - Meilleur Score - A propos</source>
        <translation>Uitbetalingstabel – Topscore – Over Orvane</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Rouleau %1</source>
        <translation>Rol %1</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Mise € </source>
        <translation>Inzet € </translation>
    </message>
    <message>
        <source>Mise</source>
        <translation>Inzet</translation>
    </message>
    <message>
        <source>Banque </source>
        <translation>Saldo </translation>
    </message>
    <message>
        <source>Ca roule ...</source>
        <translation>De rollen draaien…</translation>
    </message>
    <message>
        <source>Gagné %1 €</source>
        <translation>Gewonnen: €&#xa0;%1</translation>
    </message>
    <message>
        <source>Jackpot !!! Gagné %1 €</source>
        <translation>Jackpot! Gewonnen: €&#xa0;%1</translation>
    </message>
    <message>
        <source>Perdu !</source>
        <translation>Geen winst</translation>
    </message>
    <message>
        <source>%1 - Banque %2 €</source>
        <translation>%1 – Saldo: €&#xa0;%2</translation>
    </message>
    <message>
        <source>Réalisé par : %1</source>
        <translation>Behaald door: %1</translation>
    </message>
    <message>
        <source>La banque est vide : le prochain lancer termine la partie</source>
        <translation>Je saldo is op: de volgende draai beëindigt het spel</translation>
    </message>
    <message>
        <source>Bravo ! - Meilleur score !</source>
        <translation>Gefeliciteerd – nieuwe topscore!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Faillite ! La banque ne fait pas de crédit !</source>
        <translation>Failliet! De bank geeft geen krediet!</translation>
    </message>
    <message>
        <source>Le meilleur score n&apos;a pas pu être enregistré dans le fichier de réglages :
%1</source>
        <translation>De topscore kon niet worden opgeslagen in het instellingenbestand:
%1</translation>
    </message>
    <message>
        <source>Banque %1 - Mise € %2</source>
        <translation>Saldo: %1 – Inzet: €&#xa0;%2</translation>
    </message>
    <message>
        <source>Dernier lancer : %1</source>
        <translation>Laatste draai: %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Meilleur score :%1</source>
        <translation>Topscore: %1</translation>
    </message>
    <message>
        <source>Bravo ! - Vous quittez avec%1.</source>
        <translation>Goed gespeeld! Je gaat naar huis met %1.</translation>
    </message>
</context>
<context>
    <name>MoneyText</name>
    <message>
        <source>La mise maxi est de %1 Euros</source>
        <translation>Inzet tot €&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Meilleur Score</source>
        <translation>Nieuwe topscore</translation>
    </message>
    <message>
        <source>Bravo vous avez réalisé le meilleur score !!!</source>
        <translation>Gefeliciteerd, een nieuwe topscore!!!</translation>
    </message>
    <message>
        <source>Votre nom :</source>
        <translation>Je naam:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Meilleur score :%1</source>
        <translation>Topscore: %1</translation>
    </message>
    <message>
        <source>Anonyme</source>
        <translation>Anoniem</translation>
    </message>
    <message>
        <source>Pour valider : Tab, puis Entrée sur le bouton OK</source>
        <translation>Bevestigen met Tab en dan Enter op de knop OK</translation>
    </message>
</context>
<context>
    <name>SafeFileReplacement</name>
    <message>
        <source>orvane : %1 : le meilleur score est enregistré, mais son dossier n&apos;a pas pu être écrit sur le disque
</source>
        <translation>orvane: %1: de topscore is opgeslagen, maar de map ervan kon niet naar de schijf worden geschreven
</translation>
    </message>
</context>
<context>
    <name>SdlClipPlayer</name>
    <message>
        <source>Effets sonores</source>
        <translation>Geluidseffecten</translation>
    </message>
    <message>
        <source>orvane : pas de son : %1
</source>
        <translation>orvane: geen geluid: %1
</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Orvane : aucun affichage graphique disponible, lancez le jeu depuis une session de bureau.
</source>
        <translation>orvane: geen grafisch scherm beschikbaar; start het spel vanuit een bureaubladsessie.
</translation>
    </message>
</context>
<context>
    <name>SymbolPictures</name>
    <message>
        <source>Citron</source>
        <translation>Citroen</translation>
    </message>
    <message>
        <source>Cerise</source>
        <translation>Kers</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Sinaasappel</translation>
    </message>
    <message>
        <source>Prune</source>
        <translation>Pruim</translation>
    </message>
    <message>
        <source>Cloche</source>
        <translation>Bel</translation>
    </message>
    <message>
        <source>Étoile</source>
        <translation>Ster</translation>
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
        <translation>Uitbetalingstabel – Topscore – Over Orvane</translation>
    </message>
    <message>
        <source>Les gains - Pour 1 € </source>
        <translation>Uitbetalingstabel bij €&#xa0;1 </translation>
    </message>
    <message>
        <source>Meilleur Score </source>
        <translation>Topscore </translation>
    </message>
    <message>
        <source>A propos </source>
        <translation>Over Orvane </translation>
    </message>
    <message>
        <source>Réalisé par</source>
        <translation>Behaald door</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Orvane Version %1</source>
        <translation>Orvane versie %1</translation>
    </message>
    <message>
        <source>L&apos;équipe Orvane - Décembre 2026</source>
        <translation>Het Orvane-team – dec. 2026</translation>
    </message>
    <message>
        <source>Url : %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>E-Mail : %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Faire un don avec PayPal - Un solution gratuite, rapide et sécurisée.</source>
        <translation>Doneren met PayPal: gratis, snel en veilig</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 Euros</source>
        <translation>€&#xa0;%1</translation>
    </message>
    <message>
        <source>Remplace n&apos;importe quelle image dans les deux dernières colonnes.</source>
        <translation>Telt als elk symbool op de tweede en derde rol</translation>
    </message>
    <message>
        <source> * Les gains sont multipliés par la mise</source>
        <translation>Winst wordt met de inzet vermenigvuldigd</translation>
    </message>
    <message>
        <source>Meilleur Score %1</source>
        <translation>Topscore: %1</translation>
    </message>
    <message>
        <source>Réalisé par %1</source>
        <translation>Behaald door: %1</translation>
    </message>
    <message>
        <source>:/pictures/donate.png</source>
        <translation>:/pictures/donate_en.png</translation>
    </message>
</context>
</TS>
