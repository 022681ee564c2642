<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>orvane %1
Copyright (c) 2026 L&apos;équipe Orvane
Licence MIT : vous êtes libre de modifier et de redistribuer ce jeu.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure de ce que permet la loi.
</source>
        <translation>orvane %1
Copyright (c) 2026 Zespół Orvane
Licencja MIT: tę grę można swobodnie zmieniać i rozpowszechniać.
Nie ma ŻADNEJ GWARANCJI w granicach dopuszczalnych przez prawo.
</translation>
    </message>
    <message>
        <source>orvane : option non reconnue « %1 »
</source>
        <translation>orvane: nierozpoznana opcja „%1”
</translation>
    </message>
    <message>
        <source>orvane : opérande superflu « %1 »
</source>
        <translation>orvane: nadmiarowy argument „%1”
</translation>
    </message>
    <message>
        <source>Saisissez « orvane --help » pour plus d&apos;informations.
</source>
        <translation>Więcej informacji: „orvane --help”.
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
        <translation>Składnia: orvane [OPCJA]...
Jednoręki bandyta dla jednego gracza: postaw od 1 do %1&#xa0;€ i pociągnij dźwignię.

      --help     wyświetlenie tego opisu i zakończenie
      --version  wyświetlenie informacji o wersji i zakończenie

Przyjmowane są też opcje wyświetlania Qt, takie jak -platform,
-display czy -style; zob. orvane(6).

Strona WWW: &lt;https://orvane.example&gt;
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
        <translation>Saldo 100&#xa0;€</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Gains - Meilleur Score - A propos</source>
        <translation>Tabela wypłat – Rekord – O grze</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Rouleau %1</source>
        <translation>Bęben %1</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Zakręć</translation>
    </message>
    <message>
        <source>Mise € </source>
        <translation>Stawka </translation>
    </message>
    <message>
        <source>Mise</source>
        <translation>Stawka</translation>
    </message>
    <message>
        <source>Banque </source>
        <translation>Saldo </translation>
    </message>
    <message>
        <source>Ca roule ...</source>
        <translation>Bębny się kręcą…</translation>
    </message>
    <message>
        <source>Gagné %1 €</source>
        <translation>Wygrana: %1&#xa0;€</translation>
    </message>
    <message>
        <source>Jackpot !!! Gagné %1 €</source>
        <translation>Jackpot! Wygrana: %1&#xa0;€</translation>
    </message>
    <message>
        <source>Perdu !</source>
        <translation>Pudło!</translation>
    </message>
    <message>
        <source>%1 - Banque %2 €</source>
        <translation>%1 – Saldo: %2&#xa0;€</translation>
    </message>
    <message>
        <source>Réalisé par : %1</source>
        <translation>Należy do: %1</translation>
    </message>
    <message>
        <source>La banque est vide : le prochain lancer termine la partie</source>
        <translation>Brak środków: następny obrót kończy grę</translation>
    </message>
    <message>
        <source>Bravo ! - Meilleur score !</source>
        <translation>Brawo! Nowy rekord!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Faillite ! La banque ne fait pas de crédit !</source>
        <translation>Bankructwo! Bank nie udziela kredytu!</translation>
    </message>
    <message>
        <source>Le meilleur score n&apos;a pas pu être enregistré dans le fichier de réglages :
%1</source>
        <translation>Nie udało się zapisać rekordu w pliku ustawień:
%1</translation>
    </message>
    <message>
        <source>Banque %1 - Mise € %2</source>
        <translation>Saldo: %1 – Stawka: %2&#xa0;€</translation>
    </message>
    <message>
        <source>Dernier lancer : %1</source>
        <translation>Ostatni obrót: %1</translation>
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
        <translation>Brawo! Kończysz grę z kwotą %1.</translation>
    </message>
</context>
<context>
    <name>MoneyText</name>
    <message>
        <source>La mise maxi est de %1 Euros</source>
        <translation>Stawka do %1&#xa0;€</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Meilleur Score</source>
        <translation>Nowy rekord</translation>
    </message>
    <message>
        <source>Bravo vous avez réalisé le meilleur score !!!</source>
        <translation>Brawo! To nowy rekord!!!</translation>
    </message>
    <message>
        <source>Votre nom :</source>
        <translation>Twoje imię:</translation>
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
        <translation>Anonim</translation>
    </message>
    <message>
        <source>Pour valider : Tab, puis Entrée sur le bouton OK</source>
        <translation>Aby zatwierdzić, naciśnij Tab, a potem Enter na przycisku OK</translation>
    </message>
</context>
<context>
    <name>SafeFileReplacement</name>
    <message>
        <source>orvane : %1 : le meilleur score est enregistré, mais son dossier n&apos;a pas pu être écrit sur le disque
</source>
        <translation>orvane: %1: rekord został zapisany, ale nie udało się zapisać jego katalogu na dysk
</translation>
    </message>
</context>
<context>
    <name>SdlClipPlayer</name>
    <message>
        <source>Effets sonores</source>
        <translation>Efekty dźwiękowe</translation>
    </message>
    <message>
        <source>orvane : pas de son : %1
</source>
        <translation>orvane: brak dźwięku: %1
</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Orvane : aucun affichage graphique disponible, lancez le jeu depuis une session de bureau.
</source>
        <translation>orvane: brak ekranu graficznego; uruchom grę w sesji pulpitu.
</translation>
    </message>
</context>
<context>
    <name>SymbolPictures</name>
    <message>
        <source>Citron</source>
        <translation>Cytryna</translation>
    </message>
    <message>
        <source>Cerise</source>
        <translation>Wiśnia</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańcza</translation>
    </message>
    <message>
        <source>Prune</source>
        <translation>Śliwka</translation>
    </message>
    <message>
        <source>Cloche</source>
        <translation>Dzwonek</translation>
    </message>
    <message>
        <source>Étoile</source>
        <translation>Gwiazda</translation>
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
        <translation>Tabela wypłat – Rekord – O grze</translation>
    </message>
    <message>
        <source>Les gains - Pour 1 € </source>
        <translation>Wypłaty przy stawce 1&#xa0;€ </translation>
    </message>
    <message>
        <source>Meilleur Score </source>
        <translation>Rekord </translation>
    </message>
    <message>
        <source>A propos </source>
        <translation>O grze </translation>
    </message>
    <message>
        <source>Réalisé par</source>
        <translation>Należy do</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Orvane Version %1</source>
        <translation>Orvane, wersja %1</translation>
    </message>
    <message>
        <source>L&apos;équipe Orvane - Décembre 2026</source>
        <translation>Zespół Orvane – grudzień 2026</translation>
    </message>
    <message>
        <source>Url : %1</source>
        <translation>Strona WWW: %1</translation>
    </message>
    <message>
        <source>E-Mail : %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Faire un don avec PayPal - Un solution gratuite, rapide et sécurisée.</source>
        <translation>Wesprzyj przez PayPal – bez opłat, szybko i bezpiecznie</translation>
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
        <translation>Zastępuje dowolny symbol na drugim i trzecim bębnie</translation>
    </message>
    <message>
        <source> * Les gains sont multipliés par la mise</source>
        <translation>Wygrane mnoży się przez stawkę</translation>
    </message>
    <message>
        <source>Meilleur Score %1</source>
        <translation>Rekord: %1</translation>
    </message>
    <message>
        <source>Réalisé par %1</source>
        <translation>Należy do: %1</translation>
    </message>
    <message>
        <source>:/pictures/donate.png</source>
        <translation>:/pictures/donate_en.png</translation>
    </message>
</context>
</TS>
